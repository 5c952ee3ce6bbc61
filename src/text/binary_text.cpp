// Base 2, 16 and 64 encoders and decoders for binary text.
#include "text/binary_text.h"
#include <algorithm>

namespace text {

static constexpr char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
static constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string encodeBase64(const uint8_t* bytes, size_t n) {
  std::string out;
  // Four characters for each started group of three bytes; 5 bytes reserve 8.
  out.reserve((n + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    // Three bytes are packed into 24 bits, which are then read as four 6-bit alphabet indices.
    uint32_t group = (uint32_t)bytes[i] << 16 | (uint32_t)bytes[i + 1] << 8 | bytes[i + 2];
    out += kBase64Alphabet[group >> 18];
    out += kBase64Alphabet[(group >> 12) & 63];
    out += kBase64Alphabet[(group >> 6) & 63];
    out += kBase64Alphabet[group & 63];
  }
  size_t rest = n - i;
  if (rest > 0) {
    // One leftover byte gives two characters and "==", and two leftover bytes give three
    // characters and "=". So 4 bytes encode to 8 characters ending in "==".
    uint32_t group = (uint32_t)bytes[i] << 16 | (rest == 2 ? (uint32_t)bytes[i + 1] << 8 : 0);
    out += kBase64Alphabet[group >> 18];
    out += kBase64Alphabet[(group >> 12) & 63];
    out += rest == 2 ? kBase64Alphabet[(group >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string encodeBase2(const uint8_t* bytes, size_t n) {
  std::string out;
  out.reserve(n * 8);
  for (size_t i = 0; i < n; i++)
    for (int bit = 7; bit >= 0; bit--) out += (bytes[i] >> bit) & 1 ? '1' : '0';
  return out;
}

std::string encodeBase16(const uint8_t* bytes, size_t n) {
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; i++) {
    out += kHexDigits[bytes[i] >> 4];
    out += kHexDigits[bytes[i] & 15];
  }
  return out;
}

namespace {

// Six-bit values of the base-64 alphabet; -1 for every other byte.
struct Base64Values {
  // Indexed by byte value. Filled once, by the static instance in decodeBase64.
  int8_t of[256];
  Base64Values() {
    for (int c = 0; c < 256; c++) of[c] = -1;
    for (int v = 0; v < 64; v++) of[(uint8_t)kBase64Alphabet[v]] = (int8_t)v;
  }
};

// A hex digit's value, 0 for any other character (base 16 decoding).
int hexValue(char c) { return std::max(hexDigit(c), 0); }

}  // namespace

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string decodeBase64(std::string_view text) {
  static const Base64Values values;
  std::string out;
  out.reserve(text.size() / 4 * 3 + 3);
  uint32_t bits = 0;
  int pending = 0;
  for (char ch : text) {
    int v = values.of[(uint8_t)ch];
    if (v < 0) continue;
    // The low `pending` bits are the ones not yet output; older bits shift out of the 32 bits
    // harmlessly. Example: values 19 then 16 give 1232 with 12 bits pending, so one byte 1232 >> 4
    // = 77 is output and the last 4 bits are dropped.
    bits = (bits << 6) | (uint32_t)v;
    pending += 6;
    if (pending >= 8) {
      pending -= 8;
      out += (char)(bits >> pending);
    }
  }
  return out;
}

std::string decodeBase2(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 8);
  uint32_t bits = 0;
  int pending = 0;
  for (char ch : text) {
    if (ch != '0' && ch != '1') continue;
    bits = (bits << 1) | (uint32_t)(ch - '0');
    // Bits are reset after each byte, so up to seven trailing digits are never output.
    if (++pending == 8) {
      out += (char)bits;
      bits = 0;
      pending = 0;
    }
  }
  return out;
}

std::string decodeBase16(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 2);
  // The `i + 2 <= size` bound skips an odd last character: "41F" gives the single byte 0x41, and
  // "G1" gives 0x01.
  for (size_t i = 0; i + 2 <= text.size(); i += 2)
    out += (char)(hexValue(text[i]) << 4 | hexValue(text[i + 1]));
  return out;
}

}  // namespace text

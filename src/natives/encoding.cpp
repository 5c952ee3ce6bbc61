// Byte encodings as text: `enbase` and `debase` (bases 2, 16 and 64), `dehex`
// (URL %XX escapes) and `to-hex` (eight hex digits as an issue!).
#include <cmath>
#include <cstdio>
#include <string_view>
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "text/binary_text.h"

namespace natives {
using namespace core;

namespace {

constexpr int64_t kDefaultBase = 64;

// The /base argument when it is an integer, else 64.
int64_t baseArgument(Value* args, int count) {
  int slot;
  if (eval::hasRefinement(args, count, "base", &slot) && slot < count &&
      args[slot].type == Type::Integer)
    return args[slot].u.i;
  return kDefaultBase;
}

std::string_view bytesView(const Series* s, int32_t from) {
  return {s->chars() + from, (size_t)(s->length - from)};
}

// enbase value /base base: a binary! whole, a string! from its position; any
// other value gives an empty string.
void nEnbase(Value& out, Value* args, int count) {
  const Value& v = args[0];
  std::string_view in;
  if (v.type == Type::Binary)
    in = bytesView(v.u.series, 0);
  else if (v.type == Type::String)
    in = textOf(v);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(in.data());
  switch (baseArgument(args, count)) {
    case 16: out = makeString(text::encodeBase16(p, in.size())); break;
    case 2: out = makeString(text::encodeBase2(p, in.size())); break;
    default: out = makeString(text::encodeBase64(p, in.size())); break;
  }
}

// debase value /base base: decodes a string! from its position; any other
// value gives an empty binary.
void nDebase(Value& out, Value* args, int count) {
  const Value& v = args[0];
  std::string_view in = v.type == Type::String ? textOf(v) : std::string_view();
  std::string bytes;
  switch (baseArgument(args, count)) {
    case 16: bytes = text::decodeBase16(in); break;
    case 2: bytes = text::decodeBase2(in); break;
    default: bytes = text::decodeBase64(in); break;
  }
  out = makeBinary(bytes.data(), bytes.size());
}

// dehex value: a string! with every "%" and two hex digits turned into that
// byte; other values unchanged.
void nDehex(Value& out, Value* args, int) {
  const Value& v = args[0];
  if (v.type != Type::String) {
    out = v;
    return;
  }
  std::string_view in = textOf(v);
  std::string text;
  text.reserve(in.size());
  for (size_t i = 0; i < in.size(); i++) {
    int high, low;
    if (in[i] == '%' && i + 2 < in.size() && (high = text::hexDigit(in[i + 1])) >= 0 &&
        (low = text::hexDigit(in[i + 2])) >= 0) {
      text += (char)(high << 4 | low);
      i += 2;
    } else {
      text += in[i];
    }
  }
  out = makeString(text);
}

// The low 32 bits of a decimal rounded half away from zero; 0 for NaN and
// infinities.
uint32_t low32OfDecimal(double d) {
  constexpr double kTwo32 = 4294967296.0;
  double m = std::fmod(std::round(d), kTwo32);
  if (std::isnan(m)) return 0;
  if (m < 0) m += kTwo32;
  return (uint32_t)m;
}

// to-hex value: an issue! of eight upper-case hex digits of the low 32 bits
// of an integer, a char's code or a rounded decimal; 0 for anything else.
void nToHex(Value& out, Value* args, int) {
  const Value& v = args[0];
  uint32_t n = 0;
  if (v.type == Type::Integer)
    n = (uint32_t)v.u.i;
  else if (v.type == Type::Char)
    n = v.u.bytes[0];
  else if (v.type == Type::Decimal)
    n = low32OfDecimal(v.u.d);
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08llX", (unsigned long long)n);
  out = makeString(digits, Type::Issue);
}

const eval::NativeImpl kEncodingNatives[] = {
    {"enbase", nEnbase}, {"debase", nDebase}, {"dehex", nDehex}, {"to-hex", nToHex}};
NATIVE_LIST(kEncodingNatives);

}  // namespace
}  // namespace natives

// ASCII character classes of the scanner, also used by the natives that
// fold letter case or skip blanks. Bytes 128..255 are ordinary characters;
// a NUL byte ends the text wherever it occurs.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace text {

// The character at q, or 0 (the end of the text) when q has reached `end`.
inline uint8_t charAt(const char* q, const char* end) { return q < end ? (uint8_t)*q : 0; }

inline bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }
inline bool isLetter(uint8_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
inline bool isHexDigit(uint8_t c) { return isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }
inline int hexValue(uint8_t c) { return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }
inline bool isSpace(uint8_t c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }
inline uint8_t lowerAscii(uint8_t c) { return c >= 'A' && c <= 'Z' ? (uint8_t)(c + 32) : c; }

// Token limits that the molder also needs, to write issues that read back.
constexpr size_t kMaxIssueChars = 60;        // an issue ends after this many
constexpr size_t kMaxConstructionChars = 30; // text of #[...] is cut after this many

// Characters that end a token; NUL is one, since it ends the text.
inline constexpr std::array<bool, 256> kDelimiter = [] {
  std::array<bool, 256> t{};
  for (uint8_t c : {'\0', '\t', '\n', '\r', ' ', '"', '(', ')', '[', ']', '{', '}', ';'}) t[c] = true;
  return t;
}();

// The end of the token starting at q: the first delimiter or the text's end.
inline const char* tokenEnd(const char* q, const char* end) {
  while (q < end && !kDelimiter[(uint8_t)*q]) ++q;
  return q;
}

}  // namespace text

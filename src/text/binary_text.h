// Bytes as text in bases 2, 16 and 64: the encoders behind the printed form
// of binary! values and the `enbase` native (no line breaks are inserted),
// and the lenient decoders behind `debase`, plus the hex digit value that
// `dehex` also reads escapes with.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// RFC 4648 base 64 with "=" fill characters.
std::string encodeBase64(const uint8_t* bytes, size_t n);
// Eight "0"/"1" digits per byte, most significant bit first.
std::string encodeBase2(const uint8_t* bytes, size_t n);
// Two upper-case hex digits per byte.
std::string encodeBase16(const uint8_t* bytes, size_t n);

// The value of a hex digit (either letter case), or -1 for any other character.
int hexDigit(char c);

// The decoders never fail; they return the decoded bytes.
// Base 64: each alphabet character gives six bits, every other character
// ("=" and blanks included) is skipped; leftover bits are dropped.
std::string decodeBase64(std::string_view text);
// Base 2: each "0" or "1" gives one bit, most significant first; other
// characters are skipped; leftover bits are dropped.
std::string decodeBase2(std::string_view text);
// Base 16: characters taken in pairs, nothing skipped; a non-digit counts as 0
// and an odd last character is ignored.
std::string decodeBase16(std::string_view text);

}  // namespace text

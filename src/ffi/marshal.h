// Marshalling between PLEXA values and C values in memory: the one rule
// per native kind used alike for struct fields, routine arguments and
// routine results. Every access goes through memcpy: struct fields are
// packed and need not be aligned.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "ffi/native_type.h"

namespace ffi {

// Kinds stored by value (every kind but String and Struct).
inline bool isScalarKind(NativeKind kind) { return kind != NativeKind::String && kind != NativeKind::Struct; }

// Writes v as a C value of a scalar kind into the fieldSize(kind) bytes at p:
//   integer, char, int64, size_t: an integer! (low bits), a decimal!
//     truncated toward zero and saturated into the C type's range (NaN is
//     0), a char!'s code, a logic! as 0 or 1; anything else 0
//   logic, bool: a logic! or none by its flag, numbers and chars by being
//     non-zero, anything else by the truth rule (so "" is true)
//   double: a decimal!, an integer! converted; anything else 0.0
//   pair: the low 32 bits of x and y of a pair!; anything else 0x0
//   pointer: an integer! as the address; anything else null
void storeScalar(NativeKind kind, uint8_t* p, const Value& v);
// Reads a C value of a scalar kind from p: integer! for the integer kinds
// (size_t and pointer as their 64-bit pattern), char!, logic!, decimal!,
// pair!.
Value loadScalar(NativeKind kind, const uint8_t* p);

// An integer for a C integer of range [lo, hi] by the rule above.
int64_t integerFor(const Value& v, int64_t lo, int64_t hi);

// The text a string parameter or field passes for v: a string-like value's
// text from its position, a binary's bytes from its position, anything
// else its formed text (built in `scratch`).
std::string_view textForC(const Value& v, std::string& scratch);
// A NUL-terminated copy of text in collected memory that C may read.
char* copyTextForC(std::string_view text);

}  // namespace ffi

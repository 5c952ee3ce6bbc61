// The compressed-data format of `compress` and `decompress`: a zlib stream
// followed by the uncompressed length in four bytes, least significant first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace natives {

// The most bytes compressInto writes for n bytes of input.
size_t compressedBound(size_t n);
// Deflates in[0..n) with zlib at level 6 in one call into out, which has
// room bytes, and appends the length trailer; returns the bytes written, 0
// when zlib fails or the result needs more room (compressedBound(n) is
// always enough).
size_t compressInto(const uint8_t* in, size_t n, uint8_t* out, size_t room);
// The same into a string.
bool compressWithLength(const uint8_t* in, size_t n, std::string& out);

}  // namespace natives

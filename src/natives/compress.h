// The compressed-data format of `compress` and `decompress`: a zlib stream
// followed by the uncompressed length in four bytes, least significant first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace natives {

// Deflates with zlib at level 6 in one call and appends the length trailer.
// False when zlib fails.
bool compressWithLength(const uint8_t* in, size_t n, std::string& out);

}  // namespace natives

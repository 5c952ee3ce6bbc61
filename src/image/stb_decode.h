// The pixel decoder for the listed formats: stb_image, built into this
// library so that the pixels it decodes become an image record in place.
#pragma once
#include <cstdint>
#include "image/image.h"

namespace image {

// The size the header of a PNG, JPEG, GIF, BMP, PSD or TGA states (a top-down
// BMP's height comes back negative); false when the header cannot be read.
bool readHeaderSize(const uint8_t* bytes, int length, int* width, int* height);

// The image the bytes decode to, its pixels still straight RGBA (alpha, not
// transparency); null when decoding fails, memory runs out or the decoded
// size is beyond the cap.
ImageRecord* decodeRgbaRecord(const uint8_t* bytes, int length);

}  // namespace image

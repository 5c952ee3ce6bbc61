// The built-in bitmap font: 5x7 glyphs in 8-byte cells for characters 32 to
// 126, an advance of 6 and a line step of 9 pixels at scale 1.
#pragma once
#include <cstdint>
#include <string_view>
#include "image/raster.h"

namespace image {

constexpr int kAdvance = 6;
constexpr int kLineStep = 9;

// The eight rows of a character's glyph, or null outside 32 to 126.
const uint8_t* glyphRows(unsigned char c);
// Draws text at (x, y) with each set bit a scale x scale block (scale limited
// to 1..8). Every character but a line feed advances x by 6 x scale, drawn or
// not; a line feed returns x to the start and moves y down by 9 x scale.
void drawBitmapText(const Target& t, int64_t x, int64_t y, std::string_view text, int scale, Colour c);

}  // namespace image

// The rasteriser's integer lines against the plain Bresenham walk with a
// square pen stamped at every point (the closed form and the row-by-row
// clipping must set exactly the same pixels, inside any clip), and its
// answer to coordinates and pens far larger than any image.
#include <gtest/gtest.h>
#include <random>
#include <vector>
#include "image/raster.h"

namespace {
using image::Colour;
using image::ImageRecord;
using image::Target;

constexpr int kSide = 24;
const Colour kWhite{255, 255, 255};

// The walk exactly as described: err starts at dx - dy; e = 2·err once per
// step; x moves when e > -dy, y when e < dx; a (2h+1)-pixel square at each point.
std::vector<uint8_t> stampedLine(int x0, int y0, int x1, int y1, int width, int cl, int ct, int cr, int cb) {
  std::vector<uint8_t> lit(kSide * kSide, 0);
  int h = std::max(width, 1) / 2;
  int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx - dy, x = x0, y = y0;
  for (;;) {
    for (int py = y - h; py <= y + h; py++)
      for (int px = x - h; px <= x + h; px++)
        if (px >= cl && px <= cr && py >= ct && py <= cb && px >= 0 && py >= 0 && px < kSide && py < kSide)
          lit[py * kSide + px] = 1;
    if (x == x1 && y == y1) break;
    int e = 2 * err;
    if (e > -dy) {
      err -= dy;
      x += sx;
    }
    if (e < dx) {
      err += dx;
      y += sy;
    }
  }
  return lit;
}

std::vector<uint8_t> litPixels(const ImageRecord* image) {
  std::vector<uint8_t> lit(kSide * kSide);
  for (int i = 0; i < kSide * kSide; i++) lit[i] = image->pixels()[i * 4] == 255;
  return lit;
}

TEST(Raster, ThickLinesMatchTheStampedWalkInsideAnyClip) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-30, 50), pen(1, 7), clipEdge(-2, kSide + 2);
  for (int round = 0; round < 3000; round++) {
    int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random), y1 = coordinate(random);
    int width = pen(random);
    int cl = clipEdge(random), ct = clipEdge(random), cr = clipEdge(random), cb = clipEdge(random);
    ImageRecord* image = image::makeImage(kSide, kSide);
    image::thickLine(image::clippedTarget(image, cl, ct, cr, cb), x0, y0, x1, y1, width, kWhite);
    ASSERT_EQ(litPixels(image), stampedLine(x0, y0, x1, y1, width, cl, ct, cr, cb))
        << x0 << "," << y0 << " to " << x1 << "," << y1 << " width " << width;
  }
}

TEST(Raster, HugeLinesAndPensStayInsideTheImage) {
  ImageRecord* image = image::makeImage(kSide, kSide);
  Target whole = image::wholeImage(image);
  image::thickLine(whole, 0, 5, 1000000000000, 5, 1, kWhite);
  for (int x = 0; x < kSide; x++) EXPECT_EQ(image->pixels()[(5 * kSide + x) * 4], 255);
  EXPECT_EQ(image->pixels()[(6 * kSide) * 4], 0);
  image::thickLine(whole, -INT64_MAX, -INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX, kWhite);
  for (int i = 0; i < kSide * kSide; i++) ASSERT_EQ(image->pixels()[i * 4], 255);
}

TEST(Raster, CoverageOfASquareIsExactAndClampedToTheBuffer) {
  ImageRecord* image = image::makeImage(kSide, kSide);
  Target whole = image::wholeImage(image);
  // A square from 2.5 to 6.5 covers pixels 3..5 fully and half of 2 and 6.
  image::fillPolygon(whole, {{2.5, 2}, {6.5, 2}, {6.5, 8}, {2.5, 8}}, kWhite);
  EXPECT_EQ(image->pixels()[(4 * kSide + 4) * 4], 255);
  EXPECT_EQ(image->pixels()[(4 * kSide + 2) * 4], 128);
  EXPECT_EQ(image->pixels()[(4 * kSide + 6) * 4], 128);
  EXPECT_EQ(image->pixels()[(4 * kSide + 7) * 4], 0);
  // Edges a billion pixels away: spans are clamped to the buffer.
  image::fillPolygon(whole, {{-1e12, 10}, {1e12, 10}, {1e12, 11}, {-1e12, 11}}, kWhite);
  for (int x = 0; x < kSide; x++) EXPECT_EQ(image->pixels()[(10 * kSide + x) * 4], 255);
}

}  // namespace

// Images: the record behind image! values, blank images, pixel access, and
// the entry points for decoding and writing image files.
//
// Design: an image record is one block of collected memory that holds the
// width, the height and then the pixels, so the block contains no pointers and
// is allocated pointer-free (the collector never scans pixel bytes). Pixels
// are row-major, top row first, left to right, no padding between rows, four
// bytes each: red, green, blue, transparency. The transparency byte is the
// inverse of alpha: 0 is opaque, 255 fully transparent. A blank image is all
// zero bytes, black and opaque.
//
// Size cap: each side at most 2^24 and at most 2^28 pixels (1 GiB of pixel
// bytes), computed in 64 bits. Making a larger image raises invalid-arg
// "image!"; the loaders answer none for a file that claims more.
//
// Pointers into the pixels: a C++ caller may keep a pointer into the pixels
// only while it also keeps the image! value (or the record pointer) on its
// stack or in collected memory; the pixel pointer alone keeps the record
// alive too (it is an interior pointer into the same block) but a record
// never moves or changes size, so such a pointer stays valid while reachable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include "core/value.h"

namespace core {

struct ImageRecord {
  int32_t width;   // at least 1
  int32_t height;  // at least 1
  // The pixels follow the record in the same block.
  uint8_t* pixels() { return reinterpret_cast<uint8_t*>(this + 1); }
  const uint8_t* pixels() const { return reinterpret_cast<const uint8_t*>(this + 1); }
  int64_t pixelCount() const { return (int64_t)width * height; }
  size_t byteCount() const { return (size_t)pixelCount() * 4; }
};
static_assert(sizeof(ImageRecord) == 8, "pixels start right after the two sides");

}  // namespace core

namespace image {
using core::ImageRecord;
using core::Value;

constexpr int64_t kMaxSide = int64_t(1) << 24;
constexpr int64_t kMaxPixels = int64_t(1) << 28;

// True when a width x height image (each side already at least 1) is within the cap.
inline bool withinCap(int64_t width, int64_t height) {
  return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// A blank (black, opaque) image; sides of 0 or less become 1. Beyond the cap,
// or when memory runs out: raises invalid-arg "image!".
ImageRecord* makeImage(int64_t width, int64_t height);
// As makeImage, but null beyond the cap or without memory (for loaders).
ImageRecord* tryMakeImage(int64_t width, int64_t height);
// A new record with the same size and pixels.
ImageRecord* copyImage(const ImageRecord* source);

inline Value makeImageValue(ImageRecord* record) {
  return core::makeCell(core::cellHeader(core::Type::Image), core::pointerWord(record));
}
inline Value makeImageValue(int64_t width, int64_t height) { return makeImageValue(makeImage(width, height)); }

// Pixel access. pixelAt needs 0 <= x < width, 0 <= y < height.
inline uint8_t* pixelAt(ImageRecord* image, int64_t x, int64_t y) {
  return image->pixels() + ((size_t)y * (size_t)image->width + (size_t)x) * 4;
}
inline bool insideImage(const ImageRecord* image, int64_t x, int64_t y) {
  return x >= 0 && y >= 0 && x < image->width && y < image->height;
}
// Every pixel's transparency byte set to t (255: fully transparent).
void setTransparency(ImageRecord* image, uint8_t t);
// Every pixel set to the colour r, g, b with transparency t.
void fillImage(ImageRecord* image, uint8_t r, uint8_t g, uint8_t b, uint8_t t);
// The pixel as a four-component tuple (red, green, blue, transparency).
inline Value pixelTuple(const uint8_t* pixel) {
  Value t = core::makeTuple(pixel[0], pixel[1], pixel[2], pixel[3]);
  t.len = 4;
  return t;
}

// Turns an image whose pixels hold straight RGBA (alpha, not transparency)
// into the transparency form in place: alpha becomes transparency, and fully
// transparent pixels become 0.0.0.255.
void rgbaToTransparency(ImageRecord* image);

// The image loader: decodes PNG, JPEG, GIF (first frame), BMP, PSD or TGA
// bytes; when decoding fails, a recognised header gives a blank image of the
// size it states. None when neither works or the size is beyond the cap.
Value loadImage(const uint8_t* bytes, size_t length);

// The PNG file of an image (8-bit RGBA, no filtering, one IDAT); empty when
// memory or compression fails.
std::string encodePng(const ImageRecord* image);
// A 32-bit top-down BMP with an alpha mask (BITMAPV4 header).
std::string encodeBmp(const ImageRecord* image);

}  // namespace image

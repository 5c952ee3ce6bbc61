// Image records: blank images under the size cap, copies, whole-image fills
// and the conversion of decoded RGBA rows into transparency form.
#include "image/image.h"
#include <bit>
#include <cstring>
#include <new>
#include "core/error.h"
#include "core/gc.h"

namespace image {

namespace {

// A record of a size within the cap whose pixels the caller fills; null
// when memory runs out.
ImageRecord* allocateImage(int64_t width, int64_t height) {
  size_t bytes = (size_t)(width * height) * 4;
  ImageRecord* image;
  try {
    image = static_cast<ImageRecord*>(core::gcAllocAtomic(sizeof(ImageRecord) + bytes));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  image->width = (int32_t)width;
  image->height = (int32_t)height;
  return image;
}

}  // namespace

ImageRecord* tryMakeImage(int64_t width, int64_t height) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (!withinCap(width, height)) return nullptr;
  ImageRecord* image = allocateImage(width, height);
  if (!image) return nullptr;
  if (image) std::memset(image->pixels(), 0, image->byteCount());
  return image;
}

ImageRecord* makeImage(int64_t width, int64_t height) {
  ImageRecord* image = tryMakeImage(width, height);
  if (!image) core::raiseError("invalid-arg", "image!");
  return image;
}

ImageRecord* copyImage(const ImageRecord* source) {
  ImageRecord* image = allocateImage(source->width, source->height);
  if (!image) core::raiseError("invalid-arg", "image!");
  std::memcpy(image->pixels(), source->pixels(), source->byteCount());
  return image;
}

void setTransparency(ImageRecord* image, uint8_t t) {
  uint8_t* p = image->pixels();
  for (int64_t i = 0, n = image->pixelCount(); i < n; i++) p[i * 4 + 3] = t;
}

void fillImage(ImageRecord* image, uint8_t r, uint8_t g, uint8_t b, uint8_t t) {
  uint8_t* p = image->pixels();
  for (int64_t i = 0, n = image->pixelCount(); i < n; i++, p += 4) {
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = t;
  }
}

void rgbaToTransparency(ImageRecord* image) {
  // Whole pixels as little-endian words: red in the low byte, alpha in the
  // high one. Inverting the top byte turns alpha into transparency, and a
  // pixel that ends up fully transparent loses its colour. Written as one
  // branch-free step per word so the compiler vectorises it.
  static_assert(std::endian::native == std::endian::little, "pixel words are read little-endian");
  uint8_t* p = image->pixels();
  for (int64_t i = 0, n = image->pixelCount(); i < n; i++, p += 4) {
    uint32_t word;
    std::memcpy(&word, p, 4);
    word ^= 0xFF000000u;
    uint32_t clear = (word >> 24) == 0xFF ? 0x00FFFFFFu : 0u;
    word &= ~clear;
    std::memcpy(p, &word, 4);
  }
}

}  // namespace image

// stb_image compiled here with only the listed formats and with control of
// its memory. Every block it allocates comes from the collected heap with
// room for an image record's two sides in front, so the block holding the
// decoded pixels is already laid out as a record: it is adopted as it
// stands, with no copy and no second buffer to fault in. Buffers that stb
// grows (the compressed stream it gathers, an inflated stream that outgrows
// its guess) move to malloc instead, so the blocks they leave behind never
// crowd the collected heap; stb never returns such a buffer as its result.
// The collector is held off while stb runs, since stb keeps pointers to its
// blocks in memory the collector does not scan; stb frees every block but
// the result itself.
#include "image/stb_decode.h"
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include "core/gc.h"
#include "core/huge_pages.h"

namespace image {
namespace {

constexpr size_t kRecordRoom = sizeof(ImageRecord);

void* decoderAlloc(size_t n) {
  void* block = GC_MALLOC_ATOMIC(n + kRecordRoom);
  if (!block) return nullptr;
  core::adviseHugePages(block, n + kRecordRoom);
  return static_cast<uint8_t*>(block) + kRecordRoom;
}

// The collected block p lies in, null for a malloc'd buffer.
void* collectedBlockOf(void* p) { return p ? GC_base(p) : nullptr; }

// Kept out of line: inlined into stb, the compiler cannot see that GC_base
// tells the two kinds of block apart and warns of freeing an offset pointer.
[[gnu::noinline]] void decoderFree(void* p) {
  if (void* block = collectedBlockOf(p))
    GC_FREE(block);
  else
    std::free(p);
}

// A grown buffer is always fresh memory that gets its huge-page advice
// before the old contents are copied in: realloc would copy first, faulting
// the new pages in one by one.
void* decoderGrow(void* p, size_t oldBytes, size_t newBytes) {
  void* grown = std::malloc(newBytes);
  if (!grown) return nullptr;
  core::adviseHugePages(grown, newBytes);
  if (p) std::memcpy(grown, p, std::min(oldBytes, newBytes));
  decoderFree(p);
  return grown;
}

// No collection while stb holds blocks only it can see.
struct CollectorPause {
  CollectorPause() { GC_disable(); }
  ~CollectorPause() { GC_enable(); }
  CollectorPause(const CollectorPause&) = delete;
  CollectorPause& operator=(const CollectorPause&) = delete;
};

}  // namespace
}  // namespace image

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#define STBI_ONLY_PSD
#define STBI_ONLY_TGA
#define STBI_MALLOC(n) image::decoderAlloc(n)
#define STBI_REALLOC_SIZED(p, oldBytes, newBytes) image::decoderGrow(p, oldBytes, newBytes)
#define STBI_FREE(p) image::decoderFree(p)
#include <stb_image.h>

namespace image {

bool readHeaderSize(const uint8_t* bytes, int length, int* width, int* height) {
  int channels;
  return stbi_info_from_memory(bytes, length, width, height, &channels) != 0;
}

ImageRecord* decodeRgbaRecord(const uint8_t* bytes, int length) {
  int width, height, channels;
  uint8_t* rgba;
  {
    CollectorPause pause;
    rgba = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
  }
  if (!rgba) return nullptr;
  if (collectedBlockOf(rgba) != rgba - kRecordRoom || !withinCap(width, height)) {
    stbi_image_free(rgba);
    return nullptr;
  }
  auto* record = reinterpret_cast<ImageRecord*>(rgba - kRecordRoom);
  record->width = width;
  record->height = height;
  return record;
}

}  // namespace image

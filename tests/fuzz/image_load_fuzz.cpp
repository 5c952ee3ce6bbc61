// Fuzz target: any bytes go through the image loader (the decoder for the
// listed formats, then the header sniffer) without a crash or a sanitizer
// report; the loader never raises, it answers none. A decoded image must lie
// within the size cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "core/gc.h"
#include "image/image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  GC_INIT();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core::Value v = image::loadImage(data, size);
  if (v.type == core::Type::Image && !image::withinCap(v.u.image->width, v.u.image->height)) std::abort();
  return 0;
}

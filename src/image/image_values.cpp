// The image! datatype in the core natives: `make image!`, `copy`, pixel
// access through paths, and the image branches of `load` and `save`, all
// installed into the core's hooks at start-up.
#include <strings.h>
#include <algorithm>
#include <cstring>
#include <string>
#include "core/series.h"
#include "eval/path.h"
#include "host/atomic_write.h"
#include "image/face_render.h"
#include "image/image.h"
#include "image/image_hooks.h"

namespace image {
namespace {

uint8_t clampByte(int64_t v) { return (uint8_t)std::clamp<int64_t>(v, 0, 255); }

// make image! [size colour-or-pixels transparency]: the size a pair or an
// integer (else 1x1); a tuple fills every pixel (transparency from a fourth
// component, else 0); a binary gives the RGBT bytes of the pixels in order;
// an integer third element sets every transparency byte.
Value imageFromBlock(const Value& spec) {
  const Value* item = core::blockAt(spec);
  int32_t n = core::seriesRemaining(spec);
  int64_t width = 1, height = 1;
  if (n >= 1 && item[0].type == core::Type::Pair) {
    width = item[0].u.pair.x;
    height = item[0].u.pair.y;
  } else if (n >= 1 && item[0].type == core::Type::Integer) {
    width = height = item[0].u.i;
  }
  ImageRecord* image = makeImage(width, height);
  if (n >= 2 && item[1].type == core::Type::Tuple) {
    const Value& t = item[1];
    fillImage(image, t.u.bytes[0], t.u.bytes[1], t.u.bytes[2], t.len >= 4 ? t.u.bytes[3] : 0);
  } else if (n >= 2 && item[1].type == core::Type::Binary) {
    std::string_view raw = core::textOf(item[1]);
    std::memcpy(image->pixels(), raw.data(), std::min(raw.size(), image->byteCount()));
  }
  if (n >= 3 && item[2].type == core::Type::Integer) setTransparency(image, clampByte(item[2].u.i));
  return makeImageValue(image);
}

Value makeFromSpec(const Value& spec) {
  switch (spec.type) {
    case core::Type::Pair: return makeImageValue(spec.u.pair.x, spec.u.pair.y);
    case core::Type::Integer: return makeImageValue(spec.u.i, spec.u.i);
    case core::Type::Image: return spec;
    case core::Type::Block: return imageFromBlock(spec);
    default: return makeImageValue(1, 1);
  }
}

Value copyValue(const Value& v) { return makeImageValue(copyImage(v.u.image)); }

bool endsWithNoCase(const std::string& name, const char* suffix) {
  size_t n = std::strlen(suffix);
  return name.size() > n && strcasecmp(name.c_str() + name.size() - n, suffix) == 0;
}

// save where image: PNG for a ".png" name or /png, BMP for a ".bmp" name or
// /bmp; other names are saved as text by the caller.
bool saveImage(const Value& where, const Value& v, bool png, bool bmp, Value& out) {
  if (!v.u.image) return false;
  std::string name(core::textOf(where));
  bool asPng = png || endsWithNoCase(name, ".png");
  bool asBmp = !asPng && (bmp || endsWithNoCase(name, ".bmp"));
  if (!asPng && !asBmp) return false;
  std::string data = asPng ? encodePng(v.u.image) : encodeBmp(v.u.image);
  bool written = !data.empty() && host::writeFileAtomically(name, data);
  out = written ? where : core::makeNone();
  return true;
}

eval::ImagePixels pixelsOf(const Value& v) {
  return {v.u.image->width, v.u.image->height, v.u.image->pixels()};
}

struct InstallHooks {
  InstallHooks() {
    ImageHooks& hooks = imageHooks();
    hooks.make = makeFromSpec;
    hooks.copy = copyValue;
    hooks.renderFace = renderFace;
    hooks.load = loadImage;
    hooks.save = saveImage;
    eval::gPathHooks.imagePixels = pixelsOf;
  }
} installHooks;

}  // namespace
}  // namespace image

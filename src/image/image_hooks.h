// Hooks through which the core natives (`make`, `to`, `copy`, `load`,
// `save`) reach the image layer. The image layer fills them once at start-up;
// a binary built without it (the fuzz targets) leaves them null, and those
// natives then raise not-available for image!.
#pragma once
#include <cstddef>
#include <cstdint>
#include "core/value.h"

namespace image {

struct ImageHooks {
  // make image! spec.
  core::Value (*make)(const core::Value& spec) = nullptr;
  // copy of an image: a new record with the same pixels.
  core::Value (*copy)(const core::Value& image) = nullptr;
  // to image! face: the software face renderer.
  core::Value (*renderFace)(const core::Value& face) = nullptr;
  // The image loader over file or fetched bytes: an image! or none.
  core::Value (*load)(const uint8_t* bytes, size_t length) = nullptr;
  // save of an image: false when the image is not to be written as an image
  // file (it is then saved as text); otherwise writes it and sets out to
  // where, or to none when writing failed.
  bool (*save)(const core::Value& where, const core::Value& image, bool png, bool bmp, core::Value& out) = nullptr;
};

inline ImageHooks& imageHooks() {
  static ImageHooks hooks;
  return hooks;
}

}  // namespace image

// Path evaluation: selecting through objects, blocks, strings, pairs, tuples,
// dates, times and images, setting through set-paths, and refinements passed
// to functions through a path.
#pragma once
#include <cstdint>
#include "core/symbol.h"
#include "core/value.h"

namespace eval {
using core::Value;

// A path! met by eval-next; calls a function it reaches, gathering from block.
Value evalPath(const Value& path, const Value& block, int32_t& pos);
// A get-path!: forgiving selection, never calls.
Value evalGetPath(const Value& path);
// A set-path! with the already evaluated value; returns that value.
Value evalSetPath(const Value& path, const Value& v);

// Records that other layers own reach paths through these hooks, installed
// by those layers at start-up. While a hook is unset, images read as having
// no pixels and structs as having no fields.
struct ImagePixels {
  int32_t width;
  int32_t height;
  uint8_t* pixels;  // row-major, four bytes per pixel: red, green, blue, transparency
};
struct PathHooks {
  ImagePixels (*imagePixels)(const Value& image);
  // Each returns false when the struct has no field of that name.
  bool (*readStructField)(const Value& structValue, const core::Symbol* name, Value& out);
  bool (*writeStructField)(const Value& structValue, const core::Symbol* name, const Value& v);
};
extern PathHooks gPathHooks;

}  // namespace eval

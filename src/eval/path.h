// Path evaluation: selecting through objects, blocks, strings, pairs, tuples,
// dates, times and images, setting through set-paths, and refinements passed
// to functions through a path.
#pragma once
#include "core/value.h"

namespace eval {
using core::Value;

// A path! met by eval-next; calls a function it reaches, gathering from block.
Value evalPath(const Value& path, const Value& block, int32_t& pos);
// A get-path!: forgiving selection, never calls.
Value evalGetPath(const Value& path);
// A set-path! with the already evaluated value; returns that value.
Value evalSetPath(const Value& path, const Value& v);

}  // namespace eval

// Helpers shared by the series natives: which values count as series, the
// count a /part range stands for, and the hooks through which images and
// ports take part in the series natives.
#pragma once
#include <cstdint>
#include "core/series.h"
#include "core/value.h"

namespace natives {
using core::Type;
using core::Value;

// The series types of the position natives: every string type, binary,
// block, paren and image.
inline bool isPositionSeries(Type t) {
  return core::isAnyString(t) || t == Type::Binary || t == Type::Block || t == Type::Paren ||
         t == Type::Image;
}
// Series whose elements the access and copy natives read one by one: every
// string type (all are treated as text), binary, block and paren.
inline bool isElementSeries(Type t) {
  return core::isAnyString(t) || t == Type::Binary || t == Type::Block || t == Type::Paren;
}

// The number of values a series value has from its head: its series length,
// or the pixel count of an image.
int32_t seriesLength(const Value& v);

// The count a /part range stands for, relative to the series value s: an
// integer as is (below 0 counts as 0); a value on the same series, its
// position minus s's position (at least 0); any other series value, its own
// length minus its position. Other ranges raise expect-arg for the native.
int64_t rangeCount(const Value& s, const Value& range, const char* native);

// Raised where a native meets a datatype whose record its layer does not
// provide yet (images, structs, routines): not-available with the running
// native's name and the datatype name.
[[noreturn]] void raiseUnavailable(const char* datatype);
// The pixel count of an image (width x height).
int32_t imagePixelCount(const Value& image);

// `insert` into a port object: the network and sound layers register one
// handler each. A handler returns false when the port is not of its kind.
using PortInsertHandler = bool (*)(Value& out, const Value& port, const Value& value);
void addPortInsertHandler(PortInsertHandler handler);
// Runs the handlers in order; false when none took the port.
bool insertIntoPort(Value& out, const Value& port, const Value& value);

}  // namespace natives

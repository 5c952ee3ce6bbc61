// Reading and writing face fields: every face field is looked up by name in
// the face object; a missing or wrongly typed field counts as absent and the
// caller takes its default. Also the control kind a face asks for and the
// timer interval of its `rate`.
#pragma once
#include <cstdint>
#include <string>
#include "core/value.h"

namespace view {
using core::Type;
using core::Value;

struct Rgb {
  uint8_t r, g, b;
};

// The field's cell, or null when v is not an object or has no such field.
Value* faceField(const Value& v, const char* name);
// True when the field holds a value of that type (copied into `out`).
bool fieldOfType(const Value& v, const char* name, Type t, Value& out);
bool pairField(const Value& v, const char* name, int64_t& x, int64_t& y);
bool tupleField(const Value& v, const char* name, Rgb& out);
bool intField(const Value& v, const char* name, int64_t& out);
// True when the field is logic! false (`visible?` and the like).
bool fieldIsFalse(const Value& v, const char* name);
// Sets a field, adding it when the object has none; objects only.
void setFaceField(const Value& face, const char* name, const Value& value);
// Both are the same object (the same context).
bool sameFace(const Value& a, const Value& b);
// A word value's spelling, or empty for anything else.
std::string_view wordSpelling(const Value& v);

// A face text as text: none and unset give "", the string types their
// characters, anything else its formed text. Never cut.
std::string textOfValue(const Value& v);
std::string faceText(const Value& face);
// The face text for trace lines: the text, or `fallback` when it is empty.
std::string traceText(const Value& face, const char* fallback);

// Control kinds: which native window a face directly in a window's pane gets.
enum ControlKind : int {
  kCanvas = 0,
  kButton = 1,
  kField = 2,
  kArea = 3,
  kCheck = 4,
  kRadio = 5,
  kSlider = 6,
  kProgress = 7,
};
int controlKindOf(const Value& face);
// Kind 4 faces styled `toggle` or `tog` are buttons that stay pressed.
bool isToggleStyle(const Value& face);

// Milliseconds between time events asked for by the face's `rate`, or -1
// when it asks for none.
int timerIntervalOf(const Value& face);

}  // namespace view

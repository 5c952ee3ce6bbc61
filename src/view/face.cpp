// Face field access, the control kind table and the timer interval rule.
#include "view/face.h"
#include <cctype>
#include "core/context.h"
#include "core/series.h"
#include "eval/eval.h"
#include "text/mold.h"

namespace view {

// Returns the live cell inside the face's context, so writing through the pointer changes the face
// itself; the name is interned on every call.
Value* faceField(const Value& v, const char* name) {
  if (v.type != Type::Object) return nullptr;
  return core::findValue(v.u.context, core::intern(name));
}

// The type must match exactly, so an integer where a decimal is asked for counts as absent; on
// false `out` is left as it was.
bool fieldOfType(const Value& v, const char* name, Type t, Value& out) {
  Value* f = faceField(v, name);
  if (!f || f->type != t) return false;
  out = *f;
  return true;
}

bool pairField(const Value& v, const char* name, int64_t& x, int64_t& y) {
  Value* f = faceField(v, name);
  if (!f || f->type != Type::Pair) return false;
  x = f->u.pair.x;
  y = f->u.pair.y;
  return true;
}

// Only the first three bytes of the tuple are read, as red, green and blue.
bool tupleField(const Value& v, const char* name, Rgb& out) {
  Value* f = faceField(v, name);
  if (!f || f->type != Type::Tuple) return false;
  out = {f->u.bytes[0], f->u.bytes[1], f->u.bytes[2]};
  return true;
}

bool intField(const Value& v, const char* name, int64_t& out) {
  Value* f = faceField(v, name);
  if (!f || f->type != Type::Integer) return false;
  out = f->u.i;
  return true;
}

// A missing field, none or any other type gives false here, so callers treat an absent flag like
// true.
bool fieldIsFalse(const Value& v, const char* name) {
  Value* f = faceField(v, name);
  return f && f->type == Type::Logic && !f->u.flag;
}

void setFaceField(const Value& face, const char* name, const Value& value) {
  if (face.type != Type::Object) return;
  core::putEntry(face.u.context, core::intern(name), value);
}

bool sameFace(const Value& a, const Value& b) {
  return a.type == Type::Object && b.type == Type::Object && a.u.context == b.u.context;
}

std::string_view wordSpelling(const Value& v) {
  if (!core::isWordType(v.type)) return {};
  return v.u.word.sym->view();
}

std::string textOfValue(const Value& v) {
  if (v.type == Type::None || v.type == Type::Unset) return {};
  if (core::isAnyString(v.type)) return std::string(core::textOf(v));
  return text::formText(v);
}

std::string faceText(const Value& face) {
  Value* t = faceField(face, "text");
  return t ? textOfValue(*t) : std::string();
}

// The fallback also covers a missing text field, none, unset and an empty string, since all of
// them come back from faceText as "".
std::string traceText(const Value& face, const char* fallback) {
  std::string t = faceText(face);
  return t.empty() ? fallback : t;
}

namespace {

// Only the word is lowercased, so every name passed must be written in lower case; "BTN" matches
// "btn", and lengths must agree before any character is compared.
bool spelledAs(std::string_view word, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    std::string_view s(n);
    if (s.size() != word.size()) continue;
    bool same = true;
    for (size_t i = 0; i < s.size() && same; i++)
      same = std::tolower((unsigned char)word[i]) == (unsigned char)s[i];
    if (same) return true;
  }
  return false;
}

// Only a plain word counts; any other type of style gives an empty view, which controlKindOf turns
// into a canvas.
std::string_view styleWord(const Value& face) {
  Value* style = faceField(face, "style");
  return style && style->type == Type::Word ? style->u.word.sym->view() : std::string_view();
}

// Edit styles stay native only with no effect and the text editing feel (or
// a feel that is not an object, or no `ctx-text` to compare with).
bool editStaysNative(const Value& face) {
  // Any effect other than none makes the field or area a canvas.
  Value* effect = faceField(face, "effect");
  if (effect && effect->type != Type::None) return false;
  Value* feel = faceField(face, "feel");
  if (!feel || feel->type != Type::Object) return true;
  Value* ctxText = eval::globalValue("ctx-text");
  Value* editFeel = ctxText ? faceField(*ctxText, "edit") : nullptr;
  if (!editFeel) return true;
  return sameFace(*feel, *editFeel);
}

}  // namespace

// The lists are tried in order and the first match wins; an empty or unknown style gives a canvas,
// and a field or area whose feel or effect is not the native edit one also falls back to a canvas.
int controlKindOf(const Value& face) {
  std::string_view style = styleWord(face);
  if (style.empty()) return kCanvas;
  if (spelledAs(style, {"button", "btn", "btn-enter", "btn-cancel", "btn-help"})) return kButton;
  if (spelledAs(style, {"field"})) return editStaysNative(face) ? kField : kCanvas;
  if (spelledAs(style, {"area"})) return editStaysNative(face) ? kArea : kCanvas;
  if (spelledAs(style, {"check", "check-line", "check-mark", "toggle", "tog"})) return kCheck;
  if (spelledAs(style, {"radio", "radio-line", "rotary"})) return kRadio;
  if (spelledAs(style, {"slider", "scroller"})) return kSlider;
  if (spelledAs(style, {"progress"})) return kProgress;
  return kCanvas;
}

bool isToggleStyle(const Value& face) { return spelledAs(styleWord(face), {"toggle", "tog"}); }

// A rate faster than 1000 a second still ticks: its interval counts as 1 ms
// (the window timer then runs at its minimum).
int atLeastOne(int64_t ms) { return ms < 1 ? 1 : (int)ms; }

int timerIntervalOf(const Value& face) {
  Value* rate = faceField(face, "rate");
  if (!rate) return -1;
  switch (rate->type) {
    case Type::Integer:
      return rate->u.i > 0 ? atLeastOne(1000 / rate->u.i) : 50;
    case Type::Decimal:
      return rate->u.d > 0 ? atLeastOne((int64_t)(1000 / rate->u.d)) : 50;
    case Type::Time: {
      // The part below a millisecond is dropped, and unlike the numeric cases a result of 0 here
      // becomes 50 rather than 1.
      int64_t ms = rate->u.time.seconds * 1000 + rate->u.time.nanos / 1000000;
      return ms > 0 ? (int)ms : 50;
    }
    default:
      return -1;
  }
}

}  // namespace view

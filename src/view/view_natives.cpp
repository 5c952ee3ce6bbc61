// The natives of faces and windows: `show`, `unview`, `get-face`,
// `set-face` and `init-view-system`.
#include "core/context.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "view/face.h"
#include "view/windows.h"

namespace view {

namespace {

// show face: an object, or each object of a block from its position; the
// result is the argument. Without a display nothing is shown.
void nShow(Value& out, Value* args, int) {
  out = args[0];
  const Value v = args[0];
  if (v.type == Type::Object) {
    showFace(v);
  } else if (v.type == Type::Block) {
    for (int32_t i = core::seriesPos(v); i < v.u.series->length; i++) {
      const Value face = v.u.series->cells()[i];
      if (face.type == Type::Object) showFace(face);
    }
  }
}

// unview: closes every window; none.
void nUnview(Value& out, Value*, int) {
  destroyAllWindows();
  out = core::makeNone();
}

// get-face face: its `text`, or none for a non-object or one without text.
void nGetFace(Value& out, Value* args, int) {
  Value* text = faceField(args[0], "text");
  out = text ? *text : core::makeNone();
}

// set-face face value: sets the object's `text` (adding the field); value.
void nSetFace(Value& out, Value* args, int) {
  setFaceField(args[0], "text", args[1]);
  out = args[1];
}

void putWhenMissing(core::Context* c, const char* name, const Value& v) {
  if (!core::findValue(c, core::intern(name))) core::putEntry(c, core::intern(name), v);
}

// init-view-system: system/view exists (an empty object when it was
// missing) and has screen-gob, screen-size and screen-offset; none.
void nInitViewSystem(Value& out, Value*, int) {
  out = core::makeNone();
  Value* system = eval::globalValue("system");
  if (!system || system->type != Type::Object) return;
  Value* view = faceField(*system, "view");
  if (!view || view->type != Type::Object) {
    setFaceField(*system, "view", core::makeObject(core::newContext(eval::gEval.global)));
    view = faceField(*system, "view");
  }
  core::Context* c = view->u.context;
  putWhenMissing(c, "screen-gob", core::makeNone());
  putWhenMissing(c, "screen-size", core::makePair(1024, 768));
  putWhenMissing(c, "screen-offset", core::makePair(0, 0));
}

const eval::NativeImpl kViewNatives[] = {
    {"show", nShow},
    {"unview", nUnview},
    {"get-face", nGetFace},
    {"set-face", nSetFace},
    {"init-view-system", nInitViewSystem},
};
NATIVE_LIST(kViewNatives);

}  // namespace
}  // namespace view

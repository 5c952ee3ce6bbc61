// The window list and lookups over it.
#include "view/view_state.h"
#include "core/series.h"
#include "eval/eval.h"
#include "view/face.h"

namespace view {

ViewState gView;

// Walks system, then view, then screen-face through faceField. A missing step at any level gives
// null and so none. A screen-face that is not an object also gives none.
Value screenFace() {
  Value* system = eval::globalValue("system");
  Value* view = system ? faceField(*system, "view") : nullptr;
  Value* screen = view ? faceField(*view, "screen-face") : nullptr;
  return screen && screen->type == Type::Object ? *screen : core::makeNone();
}

WindowRecord* recordOfWidget(GtkWidget* widget) {
  if (!widget) return nullptr;
  // gtk_widget_get_toplevel gives the widget's top-level window, so a control nested deep in a
  // window's layout still finds its record through `top`.
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  for (WindowRecord* r = gView.windows; r; r = r->next)
    if (r->window && (r->window == widget || r->window == top)) return r;
  return nullptr;
}

WindowRecord* recordOfFace(const Value& face) {
  for (WindowRecord* r = gView.windows; r; r = r->next)
    if (sameFace(r->face, face)) return r;
  return nullptr;
}

// Matches either the placed child or its input widget, so a focused text view inside an area's
// scroller still finds its control.
ControlRecord* controlOfWidget(WindowRecord* record, GtkWidget* widget) {
  if (!record) return nullptr;
  for (ControlRecord* c = record->controls; c; c = c->next)
    if (c->widget == widget || c->input == widget) return c;
  return nullptr;
}

bool anyNativeWindow() {
  for (WindowRecord* r = gView.windows; r; r = r->next)
    if (r->window) return true;
  return false;
}

bool inScreenPane(const Value& face) {
  Value* pane = faceField(screenFace(), "pane");
  if (!pane || pane->type != Type::Block) return false;
  // Only cells from the pane's position onward are searched. With no screen face, or a pane that
  // is not a block, the result is false.
  const Value* cell = core::blockAt(*pane);
  for (int32_t i = 0, n = core::seriesRemaining(*pane); i < n; i++)
    if (sameFace(cell[i], face)) return true;
  return false;
}

}  // namespace view

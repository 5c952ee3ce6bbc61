// Showing faces: window creation and rebuilding, controls, timers.
#include "view/windows.h"
#include <algorithm>
#include <map>
#include <string>
#include "core/gc.h"
#include "core/series.h"
#include "eval/eval.h"
#include "view/controls.h"
#include "view/display.h"
#include "view/events.h"
#include "view/face.h"
#include "view/trace.h"

namespace view {

namespace {

// setParentFaces stops descending at this depth, so faces nested more deeply than this below the
// window's pane get no parent-face from it.
constexpr int kMaxParentDepth = 9;   // pane levels that get a parent-face
constexpr int kMaxTimerDepth = 13;   // pane levels searched for rates
// Clamp bounds for the window timer: a rate asking for 2 ms runs at 10 ms, and one asking for
// 90000 ms runs at 60000.
constexpr int kMinTimerMs = 10;
constexpr int kMaxTimerMs = 60000;

std::string windowTitle(const Value& face) {
  std::string text = faceText(face);
  // A face with empty text gives just "PLEXA" as the title.
  return text.empty() ? "PLEXA" : "PLEXA - " + text;
}

void setParentFaces(const Value& face, const Value& parent, int depth) {
  // The face gets its parent before its children are visited, so each child points at this face
  // and not at the window face. Only object cells from the pane's position onward are followed.
  setFaceField(face, "parent-face", parent);
  if (depth >= kMaxParentDepth) return;
  Value* pane = faceField(face, "pane");
  if (!pane || pane->type != Type::Block) return;
  const Value paneBlock = *pane;
  for (int32_t i = core::seriesPos(paneBlock); i < paneBlock.u.series->length; i++) {
    const Value child = paneBlock.u.series->cells()[i];
    if (child.type == Type::Object) setParentFaces(child, face, depth + 1);
  }
}

// Smallest positive timer interval of the face tree, or -1.
int smallestInterval(const Value& face, int depth) {
  // A face's own non-positive interval counts as none. Example: a face without a rate whose pane
  // holds faces with 500 and 40 gives 40.
  int best = timerIntervalOf(face);
  if (best <= 0) best = -1;
  if (depth >= kMaxTimerDepth) return best;
  auto consider = [&](const Value& child) {
    if (child.type != Type::Object) return;
    int ms = smallestInterval(child, depth + 1);
    if (ms > 0 && (best < 0 || ms < best)) best = ms;
  };
  Value* pane = faceField(face, "pane");
  if (pane && pane->type == Type::Block) {
    const Value paneBlock = *pane;
    for (int32_t i = core::seriesPos(paneBlock); i < paneBlock.u.series->length; i++)
      consider(paneBlock.u.series->cells()[i]);
  } else if (pane) {
    consider(*pane);
  }
  return best;
}

void stopTimer(WindowRecord* r) {
  // A zero source is not removed. Both fields are reset so that updateTimer sees no running timer
  // afterwards.
  if (r->timerSource) g_source_remove(r->timerSource);
  r->timerSource = 0;
  r->timerMs = 0;
}

// The timer restarts only when its interval changes, so frequent shows do
// not keep pushing the next tick away.
void updateTimer(WindowRecord* r) {
  int ms = smallestInterval(r->face, 0);
  if (ms <= 0) {
    stopTimer(r);
    return;
  }
  // Example: a smallest interval of 3 runs the timer every 10 ms.
  ms = std::clamp(ms, kMinTimerMs, kMaxTimerMs);
  if (viewDebug()) traceLine("[rate] ms=%d\n", ms);
  // The same interval with a timer already running keeps that timer and its next tick.
  if (r->timerSource && r->timerMs == ms) return;
  stopTimer(r);
  r->timerMs = ms;
  r->timerSource = startWindowTimer(r, ms);
}

// Handler for the window's destroy signal. The record stays in the list, so a later show of the
// same face builds a new native window into it. Clearing hiddenRadios destroys its widgets through
// the array's free function. After the last native window the event loop flag is cleared.
void onWindowDestroyed(GtkWidget*, gpointer data) {
  auto* r = static_cast<WindowRecord*>(data);
  stopTimer(r);
  r->window = nullptr;
  r->layout = nullptr;
  r->controls = nullptr;
  if (r->hiddenRadios) g_ptr_array_set_size(r->hiddenRadios, 0);
  if (!anyNativeWindow()) gView.eventLoop = false;
}

// Idle callback added by mapNewWindow. It runs once (G_SOURCE_REMOVE) and does nothing when the
// window was destroyed before the loop got to it.
gboolean activateWindow(gpointer data) {
  auto* r = static_cast<WindowRecord*>(data);
  if (!r->window) return G_SOURCE_REMOVE;
  gtk_window_present(GTK_WINDOW(r->window));
  if (viewDebug()) {
    GtkWindow* active = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* i = toplevels; i; i = i->next)
      if (gtk_window_is_active(GTK_WINDOW(i->data))) active = GTK_WINDOW(i->data);
    g_list_free(toplevels);
    traceLine("[activate] hwnd=%s fg=%s act=%s\n", nativeId(r->window).c_str(), nativeId(r->window).c_str(),
              nativeId(active).c_str());
  }
  return G_SOURCE_REMOVE;
}

void createWindow(WindowRecord* r, int width, int height) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), windowTitle(r->face).c_str());
  int64_t x = 60, y = 60;
  // The window is placed at 60,60 when the face has no offset pair.
  pairField(r->face, "offset", x, y);
  gtk_window_move(GTK_WINDOW(window), (int)x, (int)y);
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(window), layout);
  r->window = window;
  r->layout = layout;
  r->controls = nullptr;
  r->clientWidth = width;
  r->clientHeight = height;
  // Created once per record and reused. Shrinking the array destroys the widgets it holds, which
  // rebuildControls and onWindowDestroyed rely on.
  if (!r->hiddenRadios) r->hiddenRadios = g_ptr_array_new_with_free_func((GDestroyNotify)gtk_widget_destroy);
  g_signal_connect(window, "destroy", G_CALLBACK(onWindowDestroyed), r);
  connectWindowEvents(r);
  // Only the layout is shown here; the window stays unmapped until mapNewWindow, after its
  // controls exist.
  gtk_widget_show(layout);
}

// The window goes on screen with its controls already in place: realizing
// and mapping them together costs less than one by one into a shown window.
void mapNewWindow(WindowRecord* r) {
  gtk_widget_show(r->window);
  gView.eventLoop = true;
  g_idle_add(activateWindow, r);
}

void showOneWindow(const Value& face) {
  int width, height;
  windowClientSize(face, width, height);
  // Records are found by face, so a second show of the same window face reuses its record, also
  // after its native window was destroyed.
  WindowRecord* r = recordOfFace(face);
  if (!r) {
    r = core::gcNew<WindowRecord>();
    r->face = face;
    r->next = gView.windows;
    gView.windows = r;
  }
  bool created = !r->window;
  if (created) {
    createWindow(r, width, height);
  } else {
    // An existing window is resized only when its layout's allocation differs from the face's
    // size.
    int w = gtk_widget_get_allocated_width(r->layout), h = gtk_widget_get_allocated_height(r->layout);
    if (w != width || h != height) gtk_window_resize(GTK_WINDOW(r->window), width, height);
  }
  if (viewDebug()) {
    std::string text = faceText(face);
    traceLine("[view] Show_One_Window text=%s size=%dx%d hwnd=%s\n", text.empty() ? "(none)" : text.c_str(), width,
              height, nativeId(r->window).c_str());
  }
  rebuildControls(r);
  // The window is checked again after rebuilding rather than trusting `created` alone.
  if (created && r->window) mapNewWindow(r);
  if (r->window) updateTimer(r);
}

// The canvas that paints a face below a window's pane: the control of its
// nearest ancestor that has one.
ControlRecord* canvasOfNestedFace(const Value& face, WindowRecord*& owner) {
  Value f = face;
  // Climbs parent-face links for at most 16 steps, searching every window's controls at each step.
  // The nearest ancestor that has a control wins; a chain without one gives null.
  for (int step = 0; step < 16 && f.type == Type::Object; step++) {
    for (WindowRecord* r = gView.windows; r; r = r->next)
      for (ControlRecord* c = r->controls; c; c = c->next)
        if (sameFace(c->face, f)) {
          owner = r;
          return c;
        }
    Value* parent = faceField(f, "parent-face");
    if (!parent) break;
    f = *parent;
  }
  return nullptr;
}

// The focal face: the screen face's `focal-face`, else the global one.
Value storedFocalFace() {
  Value* onScreen = faceField(screenFace(), "focal-face");
  Value* global = eval::globalValue("focal-face");
  // When both are objects, the screen face's focal-face is used over the global one.
  return onScreen && onScreen->type == Type::Object ? *onScreen
         : global && global->type == Type::Object  ? *global
                                                    : core::makeNone();
}

// The focal face, traced for the focus diagnostics of `show`.
Value focalFace() {
  Value focal = storedFocalFace();
  if (viewDebug()) {
    Value* style = faceField(focal, "style");
    std::string styleText = focal.type != Type::Object               ? "(nonobj)"
                            : style && style->type == Type::Word ? std::string(wordSpelling(*style))
                                                                     : "(noword)";
    traceLine("[focusdbg] focal type=%d style=%s\n", (int)focal.type, styleText.c_str());
  }
  return focal;
}

void showChildFace(const Value& face) {
  WindowRecord* owner = nullptr;
  ControlRecord* c = nullptr;
  // Searches every window's control list for the face; the first match sets both `c` and its
  // window.
  for (WindowRecord* r = gView.windows; r && !c; r = r->next)
    for (ControlRecord* k = r->controls; k && !c; k = k->next)
      if (sameFace(k->face, face)) {
        c = k;
        owner = r;
      }
  if (viewDebug()) traceLine("[show] child face\n");
  if (!c) {
    // A face below a window's pane: its canvas paints it.
    if (ControlRecord* canvas = canvasOfNestedFace(face, owner); canvas && canvas->widget)
      gtk_widget_queue_draw(canvas->widget);
    return;
  }
  if (!c->widget) {
    // A control without a widget makes the whole window rebuild.
    rebuildControls(owner);
    return;
  }
  Value focal = focalFace();
  bool isFocal = sameFace(focal, face);
  if (viewDebug()) {
    Value* style = faceField(focal, "style");
    traceLine("[show] entry=%s owner=%s hwnd=%s kind=%d focal-style=%s match=%d\n", nativeId(c->input).c_str(),
              nativeId(owner->window).c_str(), nativeId(c->widget).c_str(), c->kind,
              style && style->type == Type::Word ? std::string(wordSpelling(*style)).c_str() : "?", isFocal ? 1 : 0);
  }
  updateControlFromFace(c);
  gtk_widget_queue_draw(c->widget);
  // Focus moves only to fields and areas, and only when the shown face is the focal face.
  if (isFocal && (c->kind == kField || c->kind == kArea)) {
    gtk_window_present(GTK_WINDOW(owner->window));
    gtk_widget_grab_focus(c->input);
    if (viewDebug()) {
      GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(owner->window));
      traceLine("[focus] hwnd=%s top=%s focus=%s active=%s\n", nativeId(c->input).c_str(),
                nativeId(owner->window).c_str(), nativeId(focus).c_str(),
                nativeId(gtk_window_is_active(GTK_WINDOW(owner->window)) ? owner->window : nullptr).c_str());
    }
  }
}

void showScreen(const Value& screen) {
  for (WindowRecord* r = gView.windows; r; r = r->next)
    if (r->window && !inScreenPane(r->face)) {
      std::fflush(stdout);
      if (viewDebug()) std::fprintf(stderr, "[view] destroy stale window\n");
      destroyWindow(r);
    }
  if (!anyNativeWindow()) gView.eventLoop = false;
  Value* pane = faceField(screen, "pane");
  if (!pane || pane->type != Type::Block) return;
  const Value paneBlock = *pane;
  for (int32_t i = core::seriesPos(paneBlock); i < paneBlock.u.series->length; i++) {
    const Value face = paneBlock.u.series->cells()[i];
    // Then every object in the pane, from its position, is shown or created as a window.
    if (face.type == Type::Object) showOneWindow(face);
  }
}

gboolean runDeferredShows(gpointer) {
  // Drains the queue from the front, in the order the faces were shown. The loop stops when
  // painting has started again.
  while (!gView.painting && gView.deferredShows.type == Type::Block && gView.deferredShows.u.series->length) {
    Value face = gView.deferredShows.u.series->cells()[0];
    core::removeElements(gView.deferredShows.u.series, 0, 1);
    showFace(face);
  }
  return G_SOURCE_REMOVE;
}

}  // namespace

void windowClientSize(const Value& face, int& width, int& height) {
  int64_t x, y;
  if (pairField(face, "size", x, y)) {
    // Example: a size of 10x50000 gives a 20x32768 client area.
    width = (int)std::clamp<int64_t>(x, 20, 1 << 15);
    height = (int)std::clamp<int64_t>(y, 20, 1 << 15);
  } else {
    width = 400;
    height = 300;
  }
}

void showFace(const Value& face) {
  // Without a display nothing happens.
  if (!ensureDisplay()) return;
  if (gView.painting) {
    if (gView.deferredShows.type != Type::Block) gView.deferredShows = core::makeBlock(4);
    // The idle callback is added only when the queue goes from empty to non-empty, so one callback
    // drains every face queued meanwhile.
    if (gView.deferredShows.u.series->length == 0) g_idle_add(runDeferredShows, nullptr);
    core::appendCell(gView.deferredShows.u.series, face);
    return;
  }
  Value screen = screenFace();
  // Dispatch: the screen face itself, then a window face standing in the screen pane, and anything
  // else as a child face.
  if (sameFace(face, screen))
    showScreen(screen);
  else if (inScreenPane(face))
    showOneWindow(face);
  else
    showChildFace(face);
}

void syncNativeState(WindowRecord* record) {
  for (ControlRecord* c = record->controls; c; c = c->next) syncControl(c);
}

void rebuildControls(WindowRecord* r) {
  if (!r->window) return;
  // Native state is synced into the faces before the widgets are destroyed, so typed text and
  // check marks survive the rebuild.
  syncNativeState(r);
  // The widget that had the focus keeps it; without one, the focal face
  // (set before the window existed) gets it when it is in this window.
  Value focusedFace = storedFocalFace();
  EditCaret caret;
  // The focused widget's face and caret are taken before destruction and restored on the new
  // control of the same face.
  if (ControlRecord* c = controlOfWidget(r, gtk_window_get_focus(GTK_WINDOW(r->window)))) {
    focusedFace = c->face;
    caret = editCaretOf(c);
  }
  gtk_window_set_title(GTK_WINDOW(r->window), windowTitle(r->face).c_str());
  for (ControlRecord* c = r->controls; c; c = c->next)
    if (c->widget) gtk_widget_destroy(c->widget);
  r->controls = nullptr;
  g_ptr_array_set_size(r->hiddenRadios, 0);

  int availableWidth = gtk_widget_get_allocated_width(r->layout);
  int availableHeight = gtk_widget_get_allocated_height(r->layout);
  // A layout not yet allocated reports a tiny size, so at 10 pixels or less the face's own size is
  // used instead.
  if (availableWidth <= 10 || availableHeight <= 10) windowClientSize(r->face, availableWidth, availableHeight);
  Value* pane = faceField(r->face, "pane");
  if (pane && pane->type == Type::Block) {
    const Value paneBlock = *pane;
    RadioGroups groups;
    // Appending through a tail pointer keeps the controls in pane order.
    ControlRecord** tail = &r->controls;
    for (int32_t i = core::seriesPos(paneBlock); i < paneBlock.u.series->length; i++) {
      const Value face = paneBlock.u.series->cells()[i];
      if (face.type != Type::Object) continue;
      setParentFaces(face, r->face, 0);
      // A face that is not visible gets no widget and so no events.
      if (fieldIsFalse(face, "visible?")) continue;
      // The record comes from collected memory, so the faces it holds stay alive while gView
      // reaches it.
      auto* c = core::gcNew<ControlRecord>();
      c->kind = controlKindOf(face);
      c->face = face;
      *tail = c;
      tail = &c->next;
      makeControl(r, c, availableWidth, availableHeight, groups);
    }
  }
  for (ControlRecord* c = r->controls; c; c = c->next)
    if (sameFace(c->face, focusedFace)) focusEditAt(c, caret);
  gtk_widget_queue_draw(r->window);
}

// Keeps the existing widgets and only moves and resizes them, unlike rebuildControls.
void repositionControls(WindowRecord* r) {
  if (!r->window) return;
  for (ControlRecord* c = r->controls; c; c = c->next) {
    if (!c->widget) continue;
    int x, y, w, h;
    controlGeometry(c->face, x, y, w, h);
    gtk_layout_move(GTK_LAYOUT(r->layout), c->widget, x, y);
    gtk_widget_set_size_request(c->widget, w, h);
    gtk_widget_queue_draw(c->widget);
    if (viewDebug()) traceLine("[repos] %s %d,%d %dx%d\n", traceText(c->face, "?").c_str(), x, y, w, h);
  }
  gtk_widget_queue_draw(r->window);
}

void destroyWindow(WindowRecord* r) {
  if (r->window) gtk_widget_destroy(r->window);  // the destroy handler clears the record
}

void destroyAllWindows() {
  // Each record stays in the list without a native window.
  for (WindowRecord* r = gView.windows; r; r = r->next) destroyWindow(r);
  gView.eventLoop = false;
}

}  // namespace view

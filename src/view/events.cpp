// Window, canvas and control signals turned into events for feels and
// actions; hit testing; the window timer.
#include "view/events.h"
#include <gdk/gdkkeysyms.h>
#include <cstdlib>
#include <string>
#include "core/context.h"
#include "core/series.h"
#include "eval/eval.h"
#include "natives/compare.h"
#include "text/mold.h"
#include "view/canvas.h"
#include "view/controls.h"
#include "view/face.h"
#include "view/script_call.h"
#include "view/trace.h"
#include "view/windows.h"

namespace view {

namespace {

// Recursion limit for hitTest: a pane nested this deep is not searched, so the hit falls on the
// deepest face reached.
constexpr int kMaxHitDepth = 9;
// Shared depth limit for findKeycodeFace and timeEvents; faces below it are neither matched nor
// sent time events.
constexpr int kMaxPaneDepth = 13;       // time events and key codes
// canvasPosition adds at most this many offsets, so a parent-face chain that loops or never
// reaches the window still ends.
constexpr int kMaxOffsetChain = 12;     // parent-face steps to the window

struct Modifiers {
  bool shift = false, control = false, alt = false;
};

// Alt is read from GDK's MOD1 bit; any other modifier bit is dropped.
Modifiers modifiersOf(guint state) {
  return {(state & GDK_SHIFT_MASK) != 0, (state & GDK_CONTROL_MASK) != 0, (state & GDK_MOD1_MASK) != 0};
}

Value word(const char* spelling) { return core::makeWord(Type::Word, spelling); }

// A new event object with its fields in their fixed order.
Value makeEvent(const char* type, const Value& offset, const Value& key, const Value& face, const Value& window,
                Modifiers mods) {
  // Room for 12 entries, one more than the eleven fields added below.
  core::Context* c = core::newContext(nullptr, 12);
  auto add = [c](const char* name, const Value& v) { core::appendEntry(c, core::intern(name), v); };
  add("type", word(type));
  // Time and value start as none for every event type.
  add("time", core::makeNone());
  add("offset", offset);
  add("key", key);
  add("face", face);
  add("window", window);
  add("value", core::makeNone());
  add("shift", core::makeLogic(mods.shift));
  add("control", core::makeLogic(mods.control));
  add("alt", core::makeLogic(mods.alt));
  add("double-click", core::makeLogic(false));
  return core::makeObject(c);
}

// A detect call that returned anything but an object (or failed) takes the
// event: the window stays open, the key counts as handled.
bool detectTook(const FeelCall& call) {
  // A feel without detect (called false) never takes the event, so the caller goes on with its
  // default handling.
  return call.called && (call.failed || call.result.type != Type::Object);
}

// ---- Close and resize -----------------------------------------------------

gboolean onWindowDelete(GtkWidget*, GdkEvent*, gpointer data) {
  // Returning TRUE in every path stops GTK's own destroy; closing happens only through the pane
  // removal or destroyWindow below.
  auto* r = static_cast<WindowRecord*>(data);
  // Native state is synced before detect so the script sees current control values.
  syncNativeState(r);
  const Value face = r->face;
  Value args[2] = {face, makeEvent("close", core::makePair(0, 0), core::makeNone(), face, face, {})};
  if (detectTook(callFeel(face, "detect", args, 2))) return TRUE;
  Value screen = screenFace();
  Value* pane = faceField(screen, "pane");
  bool removed = false;
  if (pane && pane->type == Type::Block) {
    core::Series* s = pane->u.series;
    // Only the first pane entry that is the same face is removed.
    for (int32_t i = 0; i < s->length && !removed; i++)
      if (sameFace(s->cells()[i], face)) {
        core::removeElements(s, i, 1);
        removed = true;
      }
  }
  // A face found in the screen pane is re-shown through the screen face; a window face not listed
  // there is destroyed directly.
  if (removed)
    showFace(screen);
  else
    destroyWindow(r);
  return TRUE;
}

bool allowsResize(const Value& face) {
  Value* options = faceField(face, "options");
  if (!options) return false;
  // Matches a word or lit-word spelled resize in any letter case.
  auto isResize = [](const Value& v) {
    std::string_view w = wordSpelling(v);
    return (v.type == Type::Word || v.type == Type::LitWord) && w.size() == 6 && g_ascii_strncasecmp(w.data(), "resize", 6) == 0;
  };
  // Options may be a single word or a block searched cell by cell; any other type means no
  // resizing.
  if (options->type == Type::Word) return isResize(*options);
  if (options->type != Type::Block) return false;
  const Value* cell = core::blockAt(*options);
  for (int32_t i = 0, n = core::seriesRemaining(*options); i < n; i++)
    if (isResize(cell[i])) return true;
  return false;
}

// Resize events run when the main loop is idle again, not inside GTK's
// size allocation, so the rebuild they cause never nests in it.
gboolean handleResize(gpointer data) {
  auto* r = static_cast<WindowRecord*>(data);
  // Cleared first so an allocation arriving during this handler can queue the next idle call.
  r->resizePending = false;
  // The window may be gone by the time the idle call runs, and inResize keeps a resize from
  // starting inside another.
  if (!r->window || r->inResize) return G_SOURCE_REMOVE;
  int width = gtk_widget_get_allocated_width(r->layout), height = gtk_widget_get_allocated_height(r->layout);
  int64_t fx = -1, fy = -1;
  pairField(r->face, "size", fx, fy);
  // No event for tiny sizes, a size the face already has, or a face whose options lack resize; a
  // face without a size keeps -1 and never matches.
  if (width < 2 || height < 2 || (fx == width && fy == height) || !allowsResize(r->face)) return G_SOURCE_REMOVE;
  // rebuildControls can cause new allocations; inResize makes onClientAllocate record them without
  // queuing another resize.
  r->inResize = true;
  syncNativeState(r);
  const Value face = r->face;
  setFaceField(face, "size", core::makePair(width, height));
  Value args[2] = {face, makeEvent("resize", core::makePair(width, height), core::makeNone(), face, face, {})};
  callFeel(face, "detect", args, 2);
  rebuildControls(r);
  r->inResize = false;
  return G_SOURCE_REMOVE;
}

void onClientAllocate(GtkWidget*, GdkRectangle* area, gpointer data) {
  auto* r = static_cast<WindowRecord*>(data);
  // Allocations that do not change the size cause nothing.
  if (area->width == r->clientWidth && area->height == r->clientHeight) return;
  r->clientWidth = area->width;
  r->clientHeight = area->height;
  // Only one idle handler is pending at a time; later sizes are picked up from the layout when it
  // runs.
  if (r->inResize || r->resizePending) return;
  r->resizePending = true;
  g_idle_add(handleResize, r);
}

// ---- Keys -----------------------------------------------------------------

// The Windows virtual key code of a GDK key value, which key traces print.
unsigned virtualKeyOf(guint keyval) {
  // Letters are folded to upper case, so a and A both give 65.
  guint upper = gdk_keyval_to_upper(keyval);
  // Example: GDK_KEY_C gives 65 + 2 = 67.
  if (upper >= GDK_KEY_A && upper <= GDK_KEY_Z) return 65 + (upper - GDK_KEY_A);
  if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return 48 + (keyval - GDK_KEY_0);
  // F1 gives 112 and F12 gives 123.
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) return 112 + (keyval - GDK_KEY_F1);
  switch (keyval) {
    case GDK_KEY_BackSpace: return 8;
    case GDK_KEY_Tab: case GDK_KEY_ISO_Left_Tab: return 9;
    case GDK_KEY_Return: case GDK_KEY_KP_Enter: return 13;
    case GDK_KEY_Shift_L: case GDK_KEY_Shift_R: return 16;
    case GDK_KEY_Control_L: case GDK_KEY_Control_R: return 17;
    case GDK_KEY_Alt_L: case GDK_KEY_Alt_R: return 18;
    case GDK_KEY_Escape: return 27;
    case GDK_KEY_space: return 32;
    case GDK_KEY_Page_Up: case GDK_KEY_KP_Page_Up: return 33;
    case GDK_KEY_Page_Down: case GDK_KEY_KP_Page_Down: return 34;
    case GDK_KEY_End: case GDK_KEY_KP_End: return 35;
    case GDK_KEY_Home: case GDK_KEY_KP_Home: return 36;
    case GDK_KEY_Left: case GDK_KEY_KP_Left: return 37;
    case GDK_KEY_Up: case GDK_KEY_KP_Up: return 38;
    case GDK_KEY_Right: case GDK_KEY_KP_Right: return 39;
    case GDK_KEY_Down: case GDK_KEY_KP_Down: return 40;
    case GDK_KEY_Insert: case GDK_KEY_KP_Insert: return 45;
    case GDK_KEY_Delete: case GDK_KEY_KP_Delete: return 46;
    // Keys outside these ranges give 0, which keyValueOf turns into none.
    default: return 0;
  }
}

Value functionKey(unsigned vk) {
  // The function number is vk - 111: 112 becomes f1, 123 becomes f12.
  std::string name = "f" + std::to_string(vk - 111);
  return word(name.c_str());
}

// The key value of a key press: control letters are the characters 1 to
// 26; editing and moving keys are characters or words; others are none.
Value keyValueOf(unsigned vk, bool control) {
  if (vk >= 112 && vk <= 123) return functionKey(vk);
  // With control, a letter becomes its control character: C (67) gives char 3, Z (90) gives 26.
  // Other keys above 64 give none under control; Tab, Enter and the like still reach the switch.
  if (control && vk > 64) return vk <= 90 ? core::makeChar((uint8_t)(vk - 64)) : core::makeNone();
  switch (vk) {
    case 8: case 9: case 13: case 27: return core::makeChar((uint8_t)vk);
    case 33: return word("page-up");
    case 34: return word("page-down");
    case 35: return word("end");
    case 36: return word("home");
    case 37: return word("left");
    case 38: return word("up");
    case 39: return word("right");
    case 40: return word("down");
    case 45: return word("insert");
    case 46: return word("delete");
    default: return core::makeNone();
  }
}

bool keycodeMatches(const Value& face, const Value& key) {
  Value* code = faceField(face, "keycode");
  if (!code) return false;
  // A single char or word keycode is compared directly; a block matches if any cell equals the
  // key.
  if (code->type == Type::Char || code->type == Type::Word) return natives::valuesEqual(*code, key);
  if (code->type != Type::Block) return false;
  const Value* cell = core::blockAt(*code);
  for (int32_t i = 0, n = core::seriesRemaining(*code); i < n; i++)
    if (natives::valuesEqual(cell[i], key)) return true;
  return false;
}

// Depth first in pane order: the first face whose keycode is the key.
bool findKeycodeFace(const Value& face, const Value& key, int depth, Value& found) {
  // The face itself is tested before its pane, so the window face can claim a key before any
  // child.
  if (keycodeMatches(face, key)) {
    found = face;
    return true;
  }
  if (depth >= kMaxPaneDepth) return false;
  Value* pane = faceField(face, "pane");
  if (!pane) return false;
  if (pane->type == Type::Object) return findKeycodeFace(*pane, key, depth + 1, found);
  if (pane->type != Type::Block) return false;
  const Value paneBlock = *pane;
  // Scanning starts at the block's current position, so cells before it are skipped.
  for (int32_t i = core::seriesPos(paneBlock); i < paneBlock.u.series->length; i++) {
    const Value child = paneBlock.u.series->cells()[i];
    if (child.type == Type::Object && findKeycodeFace(child, key, depth + 1, found)) return true;
  }
  return false;
}

Value pointerInClient(WindowRecord* r) {
  int x = 0, y = 0;
  GdkWindow* bin = r->layout ? gtk_layout_get_bin_window(GTK_LAYOUT(r->layout)) : nullptr;
  GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
  // The point is relative to the layout's bin window; it stays 0x0 when there is no layout or
  // seat.
  if (bin && seat) gdk_window_get_device_position(bin, gdk_seat_get_pointer(seat), &x, &y, nullptr);
  return core::makePair(x, y);
}

// Debug output only: one trace line per field or area control with its focus state and text.
void traceSync(WindowRecord* r) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(r->window));
  for (ControlRecord* c = r->controls; c; c = c->next) {
    if (c->kind != kField && c->kind != kArea) continue;
    Value* text = faceField(c->face, "text");
    bool isString = text && text->type == Type::String;
    std::string shown = isString ? std::string(core::textOf(*text)) : "(non-string)";
    traceLine("[key] sync %s hwnd=%s focus=%s len=%d text=%s\n", c->kind == kArea ? "area" : "field",
              nativeId(c->input).c_str(), nativeId(focus).c_str(), isString ? (int)shown.size() : 0, shown.c_str());
  }
}

gboolean onWindowKey(GtkWidget*, GdkEventKey* e, gpointer data) {
  auto* r = static_cast<WindowRecord*>(data);
  // FALSE lets GTK handle the key once the window record has lost its window.
  if (!r->window) return FALSE;
  Modifiers mods = modifiersOf(e->state);
  unsigned vk = virtualKeyOf(e->keyval);
  Value key = keyValueOf(vk, mods.control);
  if (viewDebug()) {
    std::string shown = key.type == Type::Char ? "char" : key.type == Type::Word ? std::string(wordSpelling(key)) : "none";
    traceLine("[key] vk=%u ctrl=%d key=%s\n", vk, mods.control ? 1 : 0, shown.c_str());
  }
  // Keys with no key value, such as plain letters, go on to GTK so entries still receive typing.
  if (key.type == Type::None) return FALSE;
  syncNativeState(r);
  if (viewDebug()) traceSync(r);
  const Value face = r->face;
  // The event offset is the pointer position in the client area, not a key position.
  Value args[2] = {face, makeEvent("key", pointerInClient(r), key, face, face, mods)};
  if (detectTook(callFeel(face, "detect", args, 2))) {
    if (viewDebug()) traceLine("[key] handled by window detect\n");
    return TRUE;
  }
  if (viewDebug()) traceLine("[key] not handled\n");
  Value target;
  // When detect does not take the key, the first face whose keycode matches runs its action; with
  // no match the key goes on to GTK.
  if (!findKeycodeFace(face, key, 0, target)) return FALSE;
  runAction(target);
  // Controls are repositioned because the action may have changed faces.
  repositionControls(r);
  return TRUE;
}

// ---- Mouse ----------------------------------------------------------------

bool faceHit(const Value& face, int64_t px, int64_t py, int64_t& ox, int64_t& oy) {
  int64_t w, h;
  // A face without a size pair is never hit; a missing offset counts as 0x0.
  if (!pairField(face, "size", w, h)) return false;
  ox = oy = 0;
  pairField(face, "offset", ox, oy);
  // Right and bottom edges are exclusive: a face at offset 10 with width 20 covers x 10 to 29.
  return px >= ox && py >= oy && px < ox + w && py < oy + h;
}

// The face under a point of `face` (relative to it): the topmost hit face
// of its pane, searched deeper; the point is made relative to the answer.
bool hitTest(const Value& face, int64_t& px, int64_t& py, int depth, Value& found) {
  if (depth >= kMaxHitDepth) return false;
  Value* paneField = faceField(face, "pane");
  if (!paneField) return false;
  const Value pane = *paneField;
  int64_t ox, oy;
  if (pane.type == Type::Block) {
    // Walks from the last cell back to the block's position, so the face drawn last wins.
    for (int32_t i = pane.u.series->length - 1; i >= core::seriesPos(pane); i--) {
      const Value child = pane.u.series->cells()[i];
      if (child.type != Type::Object || !faceHit(child, px, py, ox, oy)) continue;
      px -= ox;
      py -= oy;
      // When no deeper face is hit, the child itself is the answer, with the point already made
      // relative to it.
      if (!hitTest(child, px, py, depth + 1, found)) found = child;
      return true;
    }
    return false;
  }
  if (pane.type == Type::Object) {
    int64_t x, y;
    // A single pane object counts only when it has an offset pair and contains the point.
    if (!pairField(pane, "offset", x, y) || !faceHit(pane, px, py, ox, oy)) return false;
    px -= ox;
    py -= oy;
    if (!hitTest(pane, px, py, depth + 1, found)) found = pane;
    return true;
  }
  // A function pane is called twice: with the point it must give a positive integer, and with that
  // integer it must give the child object.
  if (pane.type != Type::Function && pane.type != Type::Native) return false;
  Value args[2] = {face, core::makePair(px, py)};
  FeelCall first = callSealedFunction(pane, args, 2);
  if (viewDebug()) {
    std::string id = first.failed ? "ERR" : text::formText(first.result);
    traceLine("[pane-hit] face=%s xy=%d,%d id=%s\n", traceText(face, "?").c_str(), (int)px, (int)py, id.c_str());
  }
  if (first.failed || first.result.type != Type::Integer || first.result.u.i <= 0) return false;
  args[1] = first.result;
  FeelCall second = callSealedFunction(pane, args, 2);
  if (second.failed || second.result.type != Type::Object) return false;
  const Value child = second.result;
  // The child's offset defaults to 0x0 when it has none.
  ox = oy = 0;
  pairField(child, "offset", ox, oy);
  px -= ox;
  py -= oy;
  if (!hitTest(child, px, py, depth + 1, found)) found = child;
  return true;
}

void canvasPosition(const Value& canvasFace, const Value& windowFace, int64_t& x, int64_t& y) {
  x = y = 0;
  Value f = canvasFace;
  // Stops at the window face, so its own offset is never added.
  for (int step = 0; step < kMaxOffsetChain && f.type == Type::Object && !sameFace(f, windowFace); step++) {
    int64_t ox = 0, oy = 0;
    pairField(f, "offset", ox, oy);
    x += ox;
    y += oy;
    Value* parent = faceField(f, "parent-face");
    if (!parent) break;
    f = *parent;
  }
}

GtkWidget* gLastTracked = nullptr;   // the canvas pointer motion last came from

// Turns a pointer event on a canvas widget into an engage call on the face under the pointer.
void mouseEvent(WindowRecord* r, GtkWidget* canvas, const char* action, double ex, double ey, guint state) {
  ControlRecord* c = controlOfWidget(r, canvas);
  if (!c || !r->window) return;
  const Value canvasFace = c->face;
  Modifiers mods = modifiersOf(state);
  syncNativeState(r);
  GtkAllocation at;
  gtk_widget_get_allocation(canvas, &at);
  int64_t cx, cy;
  canvasPosition(canvasFace, r->face, cx, cy);
  // ex plus the allocation gives a layout position; subtracting the canvas face's position makes
  // it relative to that face. Example: widget at x 40, face position 40, pointer at 5 gives px 5.
  int64_t px = (int64_t)ex + at.x - cx, py = (int64_t)ey + at.y - cy;
  if (std::string_view(action) == "over") gLastTracked = canvas;
  Value target = canvasFace;
  int64_t tx = px, ty = py;
  // A failed hit test may have changed tx, ty and target, so all three are restored to the canvas
  // face.
  if (!hitTest(canvasFace, tx, ty, 0, target)) {
    target = canvasFace;
    tx = px;
    ty = py;
  }
  if (viewDebug())
    traceLine("[mouse] act=%s target=%s local=%d,%d\n", action, traceText(target, "?").c_str(), (int)tx, (int)ty);
  Value args[3] = {target, word(action),
                   makeEvent(action, core::makePair(tx, ty), core::makeNone(), target, r->face, mods)};
  FeelCall engage = callFeel(target, "engage", args, 3);
  bool up = std::string_view(action) == "up", down = std::string_view(action) == "down";
  // A release runs the face's action only when engage was not called or failed; an engage that ran
  // is left to handle it.
  if ((!engage.called || engage.failed) && up) runAction(target);
  if (up || down) repositionControls(r);
  // The action may have removed the canvas's control, so it is redrawn only if still registered.
  if (controlOfWidget(r, canvas)) gtk_widget_queue_draw(canvas);
}

// The second press of a double click gives no `down` (its release still
// gives an `up`).
bool secondPressOfDoubleClick(GtkWidget* canvas, const GdkEventButton* e) {
  // The static state is shared by every canvas, so a press on another canvas resets the pairing.
  static GtkWidget* lastWidget = nullptr;
  static guint32 lastTime = 0;
  static double lastX = 0, lastY = 0;
  static bool lastWasSecond = false;
  gint doubleTime = 400, doubleDistance = 5;
  g_object_get(gtk_widget_get_settings(canvas), "gtk-double-click-time", &doubleTime, "gtk-double-click-distance",
               &doubleDistance, nullptr);
  // lastWasSecond keeps a third quick press from counting as a second. Example with a 400 ms
  // limit: presses at 1000, 1300 and 1500 ms give down, nothing, down.
  bool second = !lastWasSecond && lastWidget == canvas && e->time - lastTime <= (guint32)doubleTime &&
                std::abs(e->x - lastX) <= doubleDistance && std::abs(e->y - lastY) <= doubleDistance;
  lastWidget = canvas;
  lastTime = e->time;
  lastX = e->x;
  lastY = e->y;
  lastWasSecond = second;
  return second;
}

gboolean onCanvasButton(GtkWidget* canvas, GdkEventButton* e, gpointer data) {
  // Only the first button is handled; others go on to GTK.
  if (e->button != 1) return FALSE;
  if (e->type == GDK_BUTTON_PRESS) {
    if (!secondPressOfDoubleClick(canvas, e)) mouseEvent(static_cast<WindowRecord*>(data), canvas, "down", e->x, e->y, e->state);
  } else if (e->type == GDK_BUTTON_RELEASE) {
    mouseEvent(static_cast<WindowRecord*>(data), canvas, "up", e->x, e->y, e->state);
  }
  return TRUE;
}

gboolean onCanvasMotion(GtkWidget* canvas, GdkEventMotion* e, gpointer data) {
  mouseEvent(static_cast<WindowRecord*>(data), canvas, "over", e->x, e->y, e->state);
  return TRUE;
}

gboolean onCanvasLeave(GtkWidget* canvas, GdkEventCrossing* e, gpointer data) {
  // Crossings caused by grabs, and leaves from a canvas that did not last see motion, send no away
  // event.
  if (e->mode != GDK_CROSSING_NORMAL || canvas != gLastTracked) return FALSE;
  gLastTracked = nullptr;
  mouseEvent(static_cast<WindowRecord*>(data), canvas, "away", e->x, e->y, e->state);
  return TRUE;
}

// ---- Controls ---------------------------------------------------------------

void onControlClicked(GtkWidget* widget, gpointer data) {
  auto* r = static_cast<WindowRecord*>(data);
  // Clicks emitted while settingControls() reports true run no action.
  if (settingControls()) return;
  ControlRecord* c = controlOfWidget(r, widget);
  if (!c) return;
  // A radio change emits clicked for both buttons; only the one that becomes active runs the
  // action.
  if (c->kind == kRadio && !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget))) return;
  const Value face = c->face;
  syncNativeState(r);
  runAction(face);
  if (viewDebug()) traceLine("[action] reposition\n");
  repositionControls(r);
}

gboolean onEditFocus(GtkWidget* widget, GdkEvent*, gpointer data) {
  ControlRecord* c = controlOfWidget(static_cast<WindowRecord*>(data), widget);
  Value screen = screenFace();
  if (!c || screen.type != Type::Object) return FALSE;
  // The focused face is written to both the screen face and the global focal-face word.
  setFaceField(screen, "focal-face", c->face);
  core::putEntry(eval::gEval.global, core::intern("focal-face"), c->face);
  // FALSE lets GTK finish its own focus handling.
  return FALSE;
}

// ---- Time -------------------------------------------------------------------

void timeEvents(const Value& face, int depth) {
  // Every face with a positive timer interval gets an engage call with time, depth first through
  // panes.
  int ms = timerIntervalOf(face);
  if (ms > 0) {
    Value* feel = faceField(face, "feel");
    Value* engage = feel ? faceField(*feel, "engage") : nullptr;
    // Used only for the trace line; callFeel runs in any case.
    bool callable = engage && (engage->type == Type::Function || engage->type == Type::Native);
    if (viewDebug()) traceLine("[time] depth=%d rate=%d feel=%s\n", depth, ms, callable ? "engage" : "none");
    Value args[3] = {face, word("time"), makeEvent("time", core::makePair(0, 0), core::makeNone(), face, face, {})};
    callFeel(face, "engage", args, 3);
  }
  if (depth >= kMaxPaneDepth) return;
  Value* paneField = faceField(face, "pane");
  if (!paneField) return;
  const Value pane = *paneField;
  if (pane.type == Type::Object) {
    timeEvents(pane, depth + 1);
  } else if (pane.type == Type::Block) {
    for (int32_t i = core::seriesPos(pane); i < pane.u.series->length; i++) {
      const Value child = pane.u.series->cells()[i];
      if (child.type == Type::Object) timeEvents(child, depth + 1);
    }
  }
}

gboolean onWindowTimer(gpointer data) {
  auto* r = static_cast<WindowRecord*>(data);
  if (viewDebug()) traceLine("[timer] wp=%u\n", 1u);
  // While a modal dialog runs, during a tick already in progress, or after the window is gone, the
  // tick is skipped but the source stays attached.
  if (gView.modalDepth > 0 || r->inTimeEvents || !r->window) return G_SOURCE_CONTINUE;
  syncNativeState(r);
  r->inTimeEvents = true;
  // inTimeEvents stays set during the walk so a tick dispatched from inside an engage call returns
  // at once.
  timeEvents(r->face, 0);
  r->inTimeEvents = false;
  return G_SOURCE_CONTINUE;
}

}  // namespace

void connectWindowEvents(WindowRecord* r) {
  // Keys and close requests go to the window; size changes and drawing come from the client
  // layout.
  g_signal_connect(r->window, "key-press-event", G_CALLBACK(onWindowKey), r);
  g_signal_connect(r->window, "delete-event", G_CALLBACK(onWindowDelete), r);
  g_signal_connect(r->layout, "size-allocate", G_CALLBACK(onClientAllocate), r);
  g_signal_connect(r->layout, "draw", G_CALLBACK(drawWindowClient), r);
}

void connectControlEvents(WindowRecord* r, ControlRecord* c) {
  switch (c->kind) {
    case kButton:
    case kCheck:
    case kRadio:
      g_signal_connect(c->input, "clicked", G_CALLBACK(onControlClicked), r);
      break;
    case kField:
    case kArea:
      g_signal_connect(c->input, "focus-in-event", G_CALLBACK(onEditFocus), r);
      break;
    // Every other control kind counts as a canvas and gets raw pointer events.
    default:
      // Pointer events must be enabled on the widget before the handlers below receive them.
      gtk_widget_add_events(c->widget, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                           GDK_LEAVE_NOTIFY_MASK);
      g_signal_connect(c->widget, "button-press-event", G_CALLBACK(onCanvasButton), r);
      g_signal_connect(c->widget, "button-release-event", G_CALLBACK(onCanvasButton), r);
      g_signal_connect(c->widget, "motion-notify-event", G_CALLBACK(onCanvasMotion), r);
      g_signal_connect(c->widget, "leave-notify-event", G_CALLBACK(onCanvasLeave), r);
      break;
  }
}

namespace {

// A window timer that keeps to a fixed grid of deadlines (start + k *
// interval): the time spent handling a tick does not push the next one
// away, as it does with a timeout counted from the end of each tick. A tick
// that comes more than one interval late starts a new grid from now rather
// than firing the missed ticks back to back.
struct WindowTimerSource {
  GSource source;
  WindowRecord* record;
  gint64 intervalUs;
  gint64 deadline;
};

gboolean dispatchWindowTimer(GSource* source, GSourceFunc, gpointer) {
  auto* timer = reinterpret_cast<WindowTimerSource*>(source);
  gint64 now = g_source_get_time(source);
  // Example with 100 ms: deadline 1,000,000 us dispatched at 1,030,000 moves to 1,100,000;
  // dispatched at 1,250,000 it would land in the past, so it becomes 1,350,000.
  timer->deadline += timer->intervalUs;
  if (timer->deadline <= now) timer->deadline = now + timer->intervalUs;
  g_source_set_ready_time(source, timer->deadline);
  return onWindowTimer(timer->record);
}

// Only dispatch is given; the source becomes ready purely through its ready time.
GSourceFuncs gWindowTimerFuncs = {nullptr, nullptr, dispatchWindowTimer, nullptr, nullptr, nullptr};

}  // namespace

guint startWindowTimer(WindowRecord* r, int ms) {
  // The GSource header must stay the first member so the same pointer serves as both types.
  GSource* source = g_source_new(&gWindowTimerFuncs, sizeof(WindowTimerSource));
  auto* timer = reinterpret_cast<WindowTimerSource*>(source);
  timer->record = r;
  // The interval is held in microseconds, the unit of the main loop's clock and ready times.
  timer->intervalUs = (gint64)ms * 1000;
  timer->deadline = g_get_monotonic_time() + timer->intervalUs;
  g_source_set_ready_time(source, timer->deadline);
  // Below input and redraw: a busy timer never starves clicks or painting.
  g_source_set_priority(source, G_PRIORITY_DEFAULT_IDLE);
  // The context keeps its own reference, so this one is released; the returned id is what removes
  // the timer later.
  guint id = g_source_attach(source, nullptr);
  g_source_unref(source);
  return id;
}

}  // namespace view

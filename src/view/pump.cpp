// The message pump and the natives that run it: `wait` and `do-events`.
#include "view/pump.h"
#include <gtk/gtk.h>
#include <chrono>
#include <thread>
#include "core/series.h"
#include "eval/object.h"
#include "eval/registry.h"
#include "view/display.h"
#include "view/face.h"
#include "view/view_state.h"

namespace view {

namespace {

// Events handled by one pump-once at most: an always-ready source would
// otherwise keep it from returning.
constexpr int kMaxEventsPerPump = 1000;
constexpr int64_t kPumpSliceMs = 10;

int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

gboolean markFired(gpointer fired) {
  *static_cast<bool*>(fired) = true;
  return G_SOURCE_REMOVE;
}

// Blocks until an event arrives or ms have passed.
void waitForEvent(int64_t ms) {
  bool fired = false;
  guint wake = g_timeout_add((guint)ms, markFired, &fired);
  gtk_main_iteration_do(TRUE);
  if (!fired) g_source_remove(wake);
}

// The popup a modal wait is for: the last face of the screen face's pane
// whose feel has `pop-detect`, else (with two or more) the last face.
Value popupFace() {
  Value* pane = faceField(screenFace(), "pane");
  if (!pane || pane->type != Type::Block) return core::makeNone();
  const Value* cell = core::blockAt(*pane);
  int32_t n = core::seriesRemaining(*pane);
  for (int32_t i = n - 1; i >= 0; i--) {
    Value* feel = faceField(cell[i], "feel");
    if (feel && feel->type == Type::Object && faceField(*feel, "pop-detect")) return cell[i];
  }
  if (n >= 2 && cell[n - 1].type == Type::Object) return cell[n - 1];
  return core::makeNone();
}

// The popup is gone once it left the pane or its window was closed.
bool popupOpen(const Value& popup) {
  if (!inScreenPane(popup)) return false;
  WindowRecord* r = recordOfFace(popup);
  return !r || r->window;
}

void waitForPopup() {
  Value popup = popupFace();
  if (popup.type != Type::Object) {
    runEventLoop();
    return;
  }
  while (anyNativeWindow() && popupOpen(popup)) pumpFor(kPumpSliceMs);
}

int64_t waitMilliseconds(const Value& v) {
  switch (v.type) {
    case Type::Integer: return v.u.i > 0 ? v.u.i * 1000 : 0;
    case Type::Decimal: return v.u.d > 0 ? (int64_t)(v.u.d * 1000) : 0;
    case Type::Time: {
      int64_t ms = v.u.time.seconds * 1000 + v.u.time.nanos / 1000000;
      return ms > 0 ? ms : 0;
    }
    default: return 0;
  }
}

// wait value: a port waits its `state` milliseconds; a positive number of
// seconds or a time waits that long; none pumps once; an empty block waits
// for the popup or runs the event loop; anything else does nothing. None.
void nWait(Value& out, Value* args, int) {
  out = core::makeNone();
  const Value v = args[0];
  if (eval::isPortObject(v)) {
    int64_t ms;
    if (intField(v, "state", ms) && ms > 0) pumpFor(ms);
  } else if (v.type == Type::None || v.type == Type::Unset) {
    pumpOnce();
  } else if (v.type == Type::Block) {
    if (core::seriesRemaining(v) == 0) waitForPopup();
  } else if (int64_t ms = waitMilliseconds(v); ms > 0) {
    pumpFor(ms);
  }
}

void nDoEvents(Value& out, Value*, int) {
  runEventLoop();
  out = core::makeNone();
}

const eval::NativeImpl kPumpNatives[] = {
    {"wait", nWait},
    {"do-events", nDoEvents},
};
NATIVE_LIST(kPumpNatives);

}  // namespace

void pumpOnce() {
  if (!displayOpen()) return;
  for (int i = 0; i < kMaxEventsPerPump && gtk_events_pending(); i++) gtk_main_iteration_do(FALSE);
}

void pumpFor(int64_t ms) {
  const int64_t deadline = nowMs() + ms;
  if (!displayOpen()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  for (;;) {
    pumpOnce();
    int64_t left = deadline - nowMs();
    if (left <= 0) return;
    waitForEvent(left < kPumpSliceMs ? left : kPumpSliceMs);
  }
}

void runEventLoop() {
  if (!anyNativeWindow()) {
    gView.eventLoop = false;
    return;
  }
  gView.eventLoop = true;
  for (;;) {
    pumpOnce();
    if (!gView.eventLoop || !anyNativeWindow()) break;
    gtk_main_iteration_do(TRUE);
  }
  gView.eventLoop = false;
}

}  // namespace view

// Lazy GTK initialisation, the style sheet that gives controls their exact
// sizes, and the screen size put into the screen face once a display is open.
#include "view/display.h"
#include <gtk/gtk.h>
#include "view/face.h"
#include "view/view_state.h"

namespace view {

namespace {

enum class DisplayState { Untried, Open, Missing };
DisplayState gDisplay = DisplayState::Untried;

// The theme enlarges buttons and entries beyond the sizes faces ask for.
const char kExactSizes[] =
    "entry { min-height: 0; padding-top: 0; padding-bottom: 0; }"
    "button { min-height: 0; min-width: 0; padding: 0 4px; }"
    "button.plexa-owner-drawn { padding: 0; border: none; }";

void installStyleSheet() {
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, kExactSizes, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

// The screen face learns the monitor's size (a width below 320 counts as
// 1024, a height below 240 as 768).
void publishScreenSize() {
  GdkMonitor* monitor = gdk_display_get_primary_monitor(gdk_display_get_default());
  if (!monitor) monitor = gdk_display_get_monitor(gdk_display_get_default(), 0);
  if (!monitor) return;
  GdkRectangle area;
  gdk_monitor_get_geometry(monitor, &area);
  int width = area.width < 320 ? 1024 : area.width;
  int height = area.height < 240 ? 768 : area.height;
  Value screen = screenFace();
  if (screen.type == Type::Object) setFaceField(screen, "size", core::makePair(width, height));
}

}  // namespace

bool ensureDisplay() {
  if (gDisplay == DisplayState::Untried) {
    gDisplay = gtk_init_check(nullptr, nullptr) ? DisplayState::Open : DisplayState::Missing;
    if (gDisplay == DisplayState::Open) {
      installStyleSheet();
      publishScreenSize();
    }
  }
  return gDisplay == DisplayState::Open;
}

bool displayOpen() { return gDisplay == DisplayState::Open; }

}  // namespace view

// The View trace switch and the stable ids of native objects.
#include "view/trace.h"
#include <gtk/gtk.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace view {

bool viewDebug() {
  static const bool on = std::getenv("P2_VIEW_DEBUG") != nullptr;
  return on;
}

std::string nativeId(const void* object) {
  static uint32_t lastId = 0;
  uint32_t id = 0;
  if (object) {
    // The id is kept on the object itself, so a new object that happens to
    // get the address of a destroyed one still gets an id of its own.
    GObject* g = G_OBJECT(object);
    id = GPOINTER_TO_UINT(g_object_get_data(g, "plexa-trace-id"));
    if (!id) {
      id = ++lastId;
      g_object_set_data(g, "plexa-trace-id", GUINT_TO_POINTER(id));
    }
  }
  char text[16];
  std::snprintf(text, sizeof text, "%08X", id);
  return text;
}

void traceLine(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::fflush(stdout);
}

}  // namespace view

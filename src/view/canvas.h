// Painting on screen: the canvas renderer that paints a face and its pane
// with cairo, the window background, and owner-drawn buttons.
#pragma once
#include <cairo.h>
#include "view/view_state.h"

namespace view {

// Paints a face into cr, whose origin is the face's top-left corner. `kind`
// is the control kind (0 for sub-faces); `record` and `top` place a canvas
// in its window for the background (null record: plain grey).
void renderCanvas(cairo_t* cr, int kind, const Value& face, int width, int height, WindowRecord* record, int top);
// Paints rows top .. top + height - 1 of a window face's background, of
// which totalHeight is the whole, into (0, 0, width, height).
void paintWindowBackground(cairo_t* cr, const Value& windowFace, int top, int width, int height, int totalHeight);

// Signal handlers: a canvas widget, a window's client area, an owner-drawn
// button (user data: the window record).
gboolean drawCanvasWidget(GtkWidget* widget, cairo_t* cr, gpointer record);
gboolean drawWindowClient(GtkWidget* widget, cairo_t* cr, gpointer record);
gboolean drawOwnerButton(GtkWidget* widget, cairo_t* cr, gpointer record);

}  // namespace view

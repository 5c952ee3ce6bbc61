// Owner-drawn buttons: face colour, a two-ring edge and the centred text.
#include <pango/pangocairo.h>
#include <algorithm>
#include "view/canvas.h"
#include "view/face.h"
#include "view/font.h"

namespace view {

namespace {

// Paints owner-drawn buttons with cairo and Pango. drawOwnerButton finds the widget's control
// record and reads the face's colour, edge colour and font. It fills the face, then draws an outer
// ring in the edge colour and an inner ring that is light on the top-left and dark on the
// bottom-right. Last, it centres the label, clipped to a box inside the rings. scaled multiplies
// each channel by num/den in integers, so 200 with 3/4 gives 150.
Rgb scaled(Rgb c, int num, int den) {
  return {(uint8_t)(c.r * num / den), (uint8_t)(c.g * num / den), (uint8_t)(c.b * num / den)};
}

void fill(cairo_t* cr, Rgb c, int x, int y, int w, int h) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// One ring of one-pixel lines, `inset` pixels in.
void ring(cairo_t* cr, int inset, int w, int h, Rgb topLeft, Rgb bottomRight) {
  int x0 = inset, y0 = inset, x1 = w - 1 - inset, y1 = h - 1 - inset;
  if (x1 < x0 || y1 < y0) return;
  fill(cr, topLeft, x0, y0, x1 - x0 + 1, 1);
  fill(cr, topLeft, x0, y0, 1, y1 - y0 + 1);
  fill(cr, bottomRight, x0, y1, x1 - x0 + 1, 1);
  fill(cr, bottomRight, x1, y0, 1, y1 - y0 + 1);
}

}  // namespace

// Draw handler whose user data is the window record. It returns FALSE, letting other draw handlers
// run, only when the widget has no control record; otherwise it returns TRUE, even for an empty
// label.
gboolean drawOwnerButton(GtkWidget* widget, cairo_t* cr, gpointer data) {
  ControlRecord* c = controlOfWidget(static_cast<WindowRecord*>(data), widget);
  if (!c) return FALSE;
  const Value& face = c->face;
  int w = gtk_widget_get_allocated_width(widget), h = gtk_widget_get_allocated_height(widget);
  // These defaults apply when the face sets no colour or no edge colour; light and dark equal what
  // the formula below derives from the default edge.
  Rgb faceColor{212, 208, 200}, edge{110, 120, 130}, light{218, 221, 223}, dark{55, 60, 65};
  tupleField(face, "color", faceColor);
  Value* edgeObject = faceField(face, "edge");
  if (edgeObject && tupleField(*edgeObject, "color", edge)) {
    // Light moves three quarters of the way to white, (c + 3*255)/4, so edge 110,120,130 gives
    // 218,221,223; dark halves each channel, giving 55,60,65.
    light = {(uint8_t)((edge.r + 765) / 4), (uint8_t)((edge.g + 765) / 4), (uint8_t)((edge.b + 765) / 4)};
    dark = scaled(edge, 1, 2);
  }
  FontSpec font = fontOf(face);
  Rgb text = font.color;
  // A disabled button gets grey text and a face at two thirds brightness; a pressed one gets a
  // face at three quarters, so 212 becomes 159.
  if (!gtk_widget_is_sensitive(widget)) {
    text = {120, 120, 120};
    faceColor = scaled(faceColor, 2, 3);
  } else if (gtk_widget_get_state_flags(widget) & GTK_STATE_FLAG_ACTIVE) {
    faceColor = scaled(faceColor, 3, 4);
  }
  fill(cr, faceColor, 0, 0, w, h);
  ring(cr, 0, w, h, edge, edge);
  ring(cr, 1, w, h, light, dark);
  std::string label = faceText(face);
  if (label.empty()) return TRUE;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pangoFontOf(font);
  pango_layout_set_font_description(layout, description);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  pango_layout_set_text(layout, label.c_str(), (int)label.size());
  int tw, th;
  pango_layout_get_pixel_size(layout, &tw, &th);
  // The text box leaves 3 pixels at each side and 1 at top and bottom; a label larger than it gets
  // a negative centring offset and is cut by the clip.
  int boxW = std::max(0, w - 6), boxH = std::max(0, h - 2);
  cairo_save(cr);
  cairo_rectangle(cr, 3, 1, boxW, boxH);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, text.r / 255.0, text.g / 255.0, text.b / 255.0);
  cairo_move_to(cr, 3 + (boxW - tw) / 2, 1 + (boxH - th) / 2);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  pango_font_description_free(description);
  g_object_unref(layout);
  return TRUE;
}

}  // namespace view

// The on-screen canvas renderer: background, colour, gradient, arrow, draw
// layer, edge, image, text and the faces of the pane, painted with cairo.
// Each paint fills the whole area, so canvases never erase separately.
#include "view/canvas.h"
#include <cmath>
#include <string>
#include "core/context.h"
#include "core/series.h"
#include "image/face_render.h"
#include "view/canvas_text.h"
#include "view/face.h"
#include "view/face_image.h"
#include "view/script_call.h"

namespace view {

namespace {

// Paints faces with cairo for canvas widgets and for a window's client area. renderCanvas paints
// in order: the window background (only for the outermost face), the face colour, the effect's
// gradient, arrow and draw layer, the edge, the image, the text for canvases, and finally the
// pane. Each sub-face of the pane is painted by recursing into renderCanvas, translated to its
// offset and clipped to its size. The shared gView.paintDepth counts this nesting, and
// drawCanvasWidget resets it to 0 for each widget paint. parseEffect reads a face's effect block
// into an Effect once per paint.
constexpr int kMaxPaintDepth = 10;     // sub-face levels painted
// Most calls made to a pane function per paint; painting stops sooner at the first failed call or
// non-object result.
constexpr int kMaxPaneFunctionCalls = 600;
constexpr Rgb kPlainGrey{224, 224, 224};

// The effect keywords as parseEffect reads them; a field keeps its default when its keyword is
// absent or malformed.
struct Effect {
  bool fit = false, tile = false;
  bool gradient = false;
  Rgb from{}, to{};
  bool arrow = false;
  Rgb arrowColor{0, 0, 0};
  double arrowFactor = 0.7;
  double arrowDegrees = 0;
  Value draw = core::makeNone();
};

// Compares a word's spelling with name, ignoring ASCII case; a non-word never matches a non-empty
// name.
bool wordIs(const Value& v, const char* name) {
  std::string_view w = v.type == Type::Word ? wordSpelling(v) : std::string_view();
  return w.size() == std::strlen(name) && g_ascii_strncasecmp(w.data(), name, w.size()) == 0;
}

Rgb rgbOf(const Value& tuple) { return {tuple.u.bytes[0], tuple.u.bytes[1], tuple.u.bytes[2]}; }

bool isNumber(const Value& v) { return v.type == Type::Integer || v.type == Type::Decimal; }
double numberOf(const Value& v) { return v.type == Type::Integer ? (double)v.u.i : v.u.d; }

// gradient [pair] tuple tuple: true with the two colours.
bool readGradient(const Value* cell, int32_t n, int32_t at, Rgb& from, Rgb& to, int32_t& next) {
  // An optional pair after the keyword is skipped. On failure next is at + 1, so the caller moves
  // past the keyword alone; for gradient 1x0 0.0.0 255.255.255 at index 4, j becomes 6 and next
  // becomes 8.
  int32_t j = at + 1;
  if (j < n && cell[j].type == Type::Pair) j++;
  next = at + 1;
  if (j + 1 >= n || cell[j].type != Type::Tuple || cell[j + 1].type != Type::Tuple) return false;
  from = rgbOf(cell[j]);
  to = rgbOf(cell[j + 1]);
  next = j + 2;
  return true;
}

Effect parseEffect(const Value& face) {
  Effect e;
  Value* field = faceField(face, "effect");
  if (!field) return e;
  Value draw;
  // The draw layer comes from image::faceDrawBlock even when effect is not a block; the draw
  // keyword in the loop only skips its argument.
  if (image::faceDrawBlock(face, draw)) e.draw = draw;
  if (field->type != Type::Block) return e;
  const Value effect = *field;
  const Value* cell = core::blockAt(effect);
  const int32_t n = core::seriesRemaining(effect);
  for (int32_t i = 0; i < n;) {
    const Value& v = cell[i];
    if (wordIs(v, "fit")) {
      e.fit = true;
      i++;
    } else if (wordIs(v, "tile") || wordIs(v, "tile-view")) {
      e.tile = true;
      i++;
    } else if (wordIs(v, "colorize")) {
      // colorize takes one argument, which is skipped unread.
      i += 2;
    } else if (wordIs(v, "gradient")) {
      if (readGradient(cell, n, i, e.from, e.to, i)) e.gradient = true;
    } else if (wordIs(v, "arrow")) {
      e.arrow = true;
      i++;
      if (i < n && cell[i].type == Type::Tuple) e.arrowColor = rgbOf(cell[i++]);
      if (i < n && isNumber(cell[i])) {
        double f = numberOf(cell[i++]);
        // A factor above 1 counts as a percentage: 80 becomes 0.8, while 0.6 stays 0.6.
        e.arrowFactor = f > 1 ? f / 100 : f;
      }
      // rotate is read only when followed by a number; the angle is truncated toward zero, so 45.9
      // gives 45.
      if (i + 1 < n && wordIs(cell[i], "rotate") && isNumber(cell[i + 1])) {
        e.arrowDegrees = std::trunc(numberOf(cell[i + 1]));
        i += 2;
      }
    } else if (wordIs(v, "draw")) {
      i += 2;
    } else {
      // Any other value, including an unknown word, advances one cell.
      i++;
    }
  }
  return e;
}

void setColor(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void fillRect(cairo_t* cr, Rgb c, double x, double y, double w, double h) {
  setColor(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// Blends per channel in integers, with u from 0 (all a) to 255 (all b); for a = 0, b = 255 and u =
// 128 it gives 128.
Rgb mix(Rgb a, Rgb b, int u) {
  return {(uint8_t)((a.r * (255 - u) + b.r * u) / 255), (uint8_t)((a.g * (255 - u) + b.g * u) / 255),
          (uint8_t)((a.b * (255 - u) + b.b * u) / 255)};
}

void paintArrow(cairo_t* cr, const Effect& e, int width, int height) {
  // The arrow outline, pointing up (toward negative y) before rotation, in units of half the
  // shorter side times arrowFactor; the shaft runs from y 0.9 to -0.15 and the head reaches -0.9.
  static const double kTemplate[7][2] = {{-0.2, 0.9}, {0.2, 0.9},  {0.2, -0.15}, {0.5, -0.15},
                                         {0, -0.9},   {-0.5, -0.15}, {-0.2, -0.15}};
  double size = std::min(width, height) * e.arrowFactor * 0.5;
  double cx = width * 0.5, cy = height * 0.5;
  double angle = e.arrowDegrees * M_PI / 180;
  double c = std::cos(angle), s = std::sin(angle);
  cairo_new_path(cr);
  for (const auto& p : kTemplate) {
    double x = p[0] * size, y = p[1] * size;
    // Each point is rotated about the centre, rounded, then offset by 0.5, so the one-pixel stroke
    // lands on whole pixels.
    cairo_line_to(cr, std::round(c * x - s * y + cx) + 0.5, std::round(s * x + c * y + cy) + 0.5);
  }
  cairo_close_path(cr);
  setColor(cr, e.arrowColor);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void paintEdge(cairo_t* cr, const Value& face, int width, int height) {
  Value* edge = faceField(face, "edge");
  int64_t x, y;
  // An edge is drawn only when it is an object with a size pair that has a positive side; the
  // stroke runs 1.5 in from each side, on the second pixel ring.
  if (!edge || edge->type != Type::Object || !pairField(*edge, "size", x, y) || (x <= 0 && y <= 0)) return;
  Rgb color{110, 120, 130};
  tupleField(*edge, "color", color);
  if (width < 3 || height < 3) return;
  setColor(cr, color);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 1.5, 1.5, width - 3, height - 3);
  cairo_stroke(cr);
}

void paintImage(cairo_t* cr, const Value& image, const Effect& e, int width, int height) {
  int iw = imageWidth(image), ih = imageHeight(image);
  if (iw <= 0 || ih <= 0) return;
  // Tiles start at 0,0 and may run past the right and bottom. An image that fits, or any image
  // with fit set, is stretched over the whole area; a larger one is centred at its own size, with
  // negative offsets.
  if (e.tile) {
    for (int y = 0; y < height; y += ih)
      for (int x = 0; x < width; x += iw) blitImage(cr, image, x, y, iw, ih);
  } else if (e.fit || (iw <= width && ih <= height)) {
    blitImage(cr, image, 0, 0, width, height);
  } else {
    blitImage(cr, image, (width - iw) / 2, (height - ih) / 2, iw, ih);
  }
}

void paintSubFace(cairo_t* cr, const Value& parent, const Value& sub, WindowRecord* record, int top);

void paintPane(cairo_t* cr, const Value& face, WindowRecord* record, int top) {
  Value* field = faceField(face, "pane");
  if (!field) return;
  const Value pane = *field;
  if (pane.type == Type::Block) {
    // Each cell from the block's position onward is tried as a sub-face; paintSubFace skips
    // non-objects.
    for (int32_t i = core::seriesPos(pane); i < pane.u.series->length; i++)
      paintSubFace(cr, face, pane.u.series->cells()[i], record, top);
  } else if (pane.type == Type::Object) {
    paintSubFace(cr, face, pane, record, top);
  } else if (pane.type == Type::Function || pane.type == Type::Native) {
    // Each call gets the face and n = 1, 2, ...; every object result is painted as a sub-face.
    for (int n = 1; n <= kMaxPaneFunctionCalls; n++) {
      Value args[2] = {face, core::makeInteger(n)};
      FeelCall call = callSealedFunction(pane, args, 2);
      if (call.failed || call.result.type != Type::Object) break;
      paintSubFace(cr, face, call.result, record, top);
    }
  }
}

void paintSubFace(cairo_t* cr, const Value& parent, const Value& sub, WindowRecord* record, int top) {
  if (sub.type != Type::Object || fieldIsFalse(sub, "visible?")) return;
  int64_t w, h, x = 0, y = 0, pw, ph;
  if (!pairField(sub, "size", w, h) || w <= 0 || h <= 0) return;
  pairField(sub, "offset", x, y);
  // A sub-face whose offset starts at or past the parent's size is skipped; one that lies partly
  // outside is drawn and clipped.
  if (pairField(parent, "size", pw, ph) && (x >= pw || y >= ph)) return;
  // The sub-face's redraw feel is called with the word draw and 0 before the sub-face is painted.
  Value args[3] = {sub, core::makeWord(Type::Word, "draw"), core::makeInteger(0)};
  callFeel(sub, "redraw", args, 3);
  cairo_save(cr);
  cairo_translate(cr, (double)x, (double)y);
  cairo_rectangle(cr, 0, 0, (double)w, (double)h);
  cairo_clip(cr);
  gView.paintDepth++;
  // top + y keeps the sub-face's row in the window; because paintDepth is above 0 inside, the
  // window background is not painted again.
  renderCanvas(cr, kCanvas, sub, (int)w, (int)h, record, top + (int)y);
  gView.paintDepth--;
  cairo_restore(cr);
}

}  // namespace

void paintWindowBackground(cairo_t* cr, const Value& windowFace, int top, int width, int height, int totalHeight) {
  Value* effect = faceField(windowFace, "effect");
  Rgb from, to;
  bool gradient = false;
  if (effect && effect->type == Type::Block) {
    const Value* cell = core::blockAt(*effect);
    int32_t n = core::seriesRemaining(*effect), next;
    for (int32_t i = 0; i < n && !gradient; i++)
      if (wordIs(cell[i], "gradient")) gradient = readGradient(cell, n, i, from, to, next);
  }
  if (!gradient) {
    Rgb color = kPlainGrey;
    tupleField(windowFace, "color", color);
    fillRect(cr, color, 0, 0, width, height);
    return;
  }
  // The gradient spans the whole client height: a canvas at top 100 in a 201-row window starts at
  // mix value 100*255/200 = 127.
  int span = std::max(1, totalHeight - 1);
  for (int i = 0; i < height; i++) fillRect(cr, mix(from, to, (top + i) * 255 / span), 0, i, width, 1);
}

void renderCanvas(cairo_t* cr, int kind, const Value& face, int width, int height, WindowRecord* record, int top) {
  Effect e = parseEffect(face);
  // Only the outermost face paints the background; sub-faces paint over their parent.
  if (gView.paintDepth == 0) {
    if (record && record->window)
      paintWindowBackground(cr, record->face, top, width, height, record->clientHeight);
    else
      fillRect(cr, kPlainGrey, 0, 0, width, height);
  }
  Rgb color;
  if (tupleField(face, "color", color)) fillRect(cr, color, 0, 0, width, height);
  if (e.gradient && height > 0)
    for (int y = 0; y < height; y++) fillRect(cr, mix(e.from, e.to, height == 1 ? 0 : y * 255 / (height - 1)), 0, y, width, 1);
  if (e.arrow) paintArrow(cr, e, width, height);
  if (e.draw.type == Type::Block && width > 0 && height > 0) paintDrawLayer(cr, e.draw, width, height);
  paintEdge(cr, face, width, height);
  Value image;
  if (fieldOfType(face, "image", Type::Image, image)) paintImage(cr, image, e, width, height);
  if (kind == kCanvas) paintFaceText(cr, face, width, height);
  // No pane is painted for a non-object face or for a face deeper than kMaxPaintDepth.
  if (face.type == Type::Object && gView.paintDepth <= kMaxPaintDepth) paintPane(cr, face, record, top);
}

gboolean drawCanvasWidget(GtkWidget* widget, cairo_t* cr, gpointer data) {
  auto* r = static_cast<WindowRecord*>(data);
  int width = gtk_widget_get_allocated_width(widget), height = gtk_widget_get_allocated_height(widget);
  ControlRecord* c = controlOfWidget(r, widget);
  if (!c) {
    fillRect(cr, kPlainGrey, 0, 0, width, height);
    return TRUE;
  }
  GtkAllocation at;
  // The allocation's y is the canvas's row in the window layout, passed as top so the background
  // gradient lines up.
  gtk_widget_get_allocation(widget, &at);
  const Value face = c->face;
  const int kind = c->kind;
  // painting is restored afterward so nested draws keep the outer state; paintDepth restarts at 0
  // because each widget paint is a new root.
  bool wasPainting = gView.painting;
  gView.painting = true;
  gView.paintDepth = 0;
  renderCanvas(cr, kind, face, width, height, r, at.y);
  gView.painting = wasPainting;
  return TRUE;
}

gboolean drawWindowClient(GtkWidget* layout, cairo_t* cr, gpointer data) {
  auto* r = static_cast<WindowRecord*>(data);
  // Paints only for the layout's bin window; returning FALSE lets the default handler still draw
  // the children.
  if (!gtk_cairo_should_draw_window(cr, gtk_layout_get_bin_window(GTK_LAYOUT(layout)))) return FALSE;
  int width = gtk_widget_get_allocated_width(layout), height = gtk_widget_get_allocated_height(layout);
  // The client area is the whole span, so top is 0 and totalHeight equals height.
  paintWindowBackground(cr, r->face, 0, width, height, height);
  return FALSE;
}

}  // namespace view

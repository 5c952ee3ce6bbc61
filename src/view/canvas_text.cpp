// Face text on a canvas. Lines are found with the synthetic character
// widths (so wrapping is the same on every machine) and drawn with Pango in
// the face's font.
#include "view/canvas_text.h"
#include <pango/pangocairo.h>
#include <algorithm>
#include <string>
#include <vector>
#include "image/text_metrics.h"
#include "view/face.h"
#include "view/font.h"

namespace view {

namespace {

// Draws a face's text on a canvas. paintFaceText splits the text at line feeds, and expandTabs
// turns each tab into spaces up to the next stop. wrapPiece cuts each piece into lines when the
// para allows wrapping. Each line is then placed by the face's alignment and drawn with Pango,
// shadow first. Breaks and alignment use image::charWidth and runWidth, while line height comes
// from the Pango font metrics.
constexpr int kMinLineHeight = 6;
// The wrap width never drops below this, so narrow faces still fit a few characters per line.
constexpr int kMinAvailableWidth = 8;

struct Para {
  // Without a para object there is no origin or margin and no wrapping, with tab stops every 40
  // width units.
  int64_t originX = 0, originY = 0, marginX = 0, marginY = 0, tabs = 40;
  bool wrap = false;
};

Para paraOf(const Value& face) {
  Para p;
  Value* para = faceField(face, "para");
  if (!para || para->type != Type::Object) return p;
  // A para object switches to a 2-pixel origin and margin and turns wrapping on; its own fields
  // can override each of these, and tabs counts only when positive.
  p.originX = p.originY = p.marginX = p.marginY = 2;
  p.wrap = true;
  pairField(*para, "origin", p.originX, p.originY);
  pairField(*para, "margin", p.marginX, p.marginY);
  int64_t tabs;
  if (intField(*para, "tabs", tabs) && tabs > 0) p.tabs = tabs;
  if (Value* wrap = faceField(*para, "wrap?"); wrap && wrap->type == Type::Logic) p.wrap = wrap->u.flag;
  return p;
}

// One piece with its tabs turned into spaces.
std::string expandTabs(std::string_view piece, const image::FaceFont& font, int64_t tabs, int64_t spaceWidth) {
  std::string out;
  int64_t x = 0;
  for (char ch : piece) {
    if (ch != '\t') {
      out += ch;
      x += image::charWidth((unsigned char)ch, font);
      continue;
    }
    // The stop is the next one strictly after x: at x 40 with tabs 40 it is 80, and the do-while
    // always adds at least one space.
    int64_t stop = (x / tabs + 1) * tabs;
    do {
      out += ' ';
      x += spaceWidth;
    } while (x < stop);
  }
  return out;
}

// Cuts a piece into lines no wider than `available`.
void wrapPiece(const std::string& piece, const image::FaceFont& font, int64_t available,
               std::vector<std::string>& lines) {
  size_t start = 0;
  const size_t n = piece.size();
  while (start < n) {
    size_t lastSpace = std::string::npos, end = n;
    int64_t run = 0;  // the run width from the line start, kept as characters are added
    for (size_t i = start; i < n; i++) {
      if (piece[i] == ' ') lastSpace = i;
      int64_t w = image::charWidth((unsigned char)piece[i], font);
      // Each character after the line's first counts 2 units narrower, but never below 0.
      run += i == start ? w : std::max<int64_t>(w - 2, 0);
      if (run <= available) continue;
      // Breaks at the last space after the line start. Without one, it breaks before the
      // overflowing character, or after it when that is the first, so each line holds at least one
      // character.
      end = lastSpace != std::string::npos && lastSpace > start ? lastSpace : i != start ? i : start + 1;
      break;
    }
    lines.push_back(piece.substr(start, end - start));
    start = end;
    while (start < n && piece[start] == ' ') start++;
  }
}

}  // namespace

void paintFaceText(cairo_t* cr, const Value& face, int width, int height) {
  std::string text = faceText(face);
  if (text.empty()) return;
  FontSpec font = fontOf(face);
  image::FaceFont metric = image::faceFont(face);
  Para para = paraOf(face);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pangoFontOf(font);
  pango_layout_set_font_description(layout, description);
  if (font.underline) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }
  PangoFontMetrics* metrics = pango_context_get_metrics(pango_layout_get_context(layout), description, nullptr);
  // Line height is ascent plus descent in pixels, at least kMinLineHeight.
  int lineHeight = std::max<int>(kMinLineHeight, PANGO_PIXELS(pango_font_metrics_get_ascent(metrics) +
                                                              pango_font_metrics_get_descent(metrics)));
  pango_font_metrics_unref(metrics);
  // A 100-wide face with a para gives 100 - 2 - 2 = 96.
  int64_t available = std::max<int64_t>(kMinAvailableWidth, width - para.originX - para.marginX);
  int64_t spaceWidth = image::charWidth(' ', metric);
  // Falls back to 4 when the metric font gives a space no width, so tab expansion still advances
  // x.
  if (spaceWidth <= 0) spaceWidth = 4;

  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    size_t lf = text.find('\n', from);
    std::string piece = expandTabs(std::string_view(text).substr(from, lf == std::string::npos ? std::string::npos : lf - from),
                                   metric, para.tabs, spaceWidth);
    // An empty piece, such as one between two consecutive line feeds, still adds an empty line.
    if (para.wrap && !piece.empty())
      wrapPiece(piece, metric, available, lines);
    else
      lines.push_back(piece);
    if (lf == std::string::npos) break;
    from = lf + 1;
  }

  int64_t total = (int64_t)lines.size() * lineHeight;
  int64_t y = para.originY;
  // Middle centres the block between origin and margin, and Bottom sets it above the bottom
  // margin; both are clamped to originY, so text taller than the face starts at the top.
  if (font.valign == VAlign::Middle) y = para.originY + (height - para.originY - para.marginY - total) / 2;
  if (font.valign == VAlign::Bottom) y = height - para.marginY - total;
  y = std::max(y, para.originY);
  // The shadow is the text colour at a quarter of its brightness.
  Rgb shadow{(uint8_t)(font.color.r / 4), (uint8_t)(font.color.g / 4), (uint8_t)(font.color.b / 4)};
  for (const std::string& line : lines) {
    int64_t lineWidth = image::runWidth(line, metric);
    // Alignment uses the metric width, not Pango's; a line wider than available gets an x left of
    // originX when centred or right-aligned.
    int64_t x = font.align == Align::Center  ? para.originX + (available - lineWidth) / 2
                : font.align == Align::Right ? para.originX + available - lineWidth
                                             : para.originX;
    pango_layout_set_text(layout, line.c_str(), (int)line.size());
    if (font.shadowX || font.shadowY) {
      cairo_set_source_rgb(cr, shadow.r / 255.0, shadow.g / 255.0, shadow.b / 255.0);
      cairo_move_to(cr, (double)(x + font.shadowX), (double)(y + font.shadowY));
      pango_cairo_show_layout(cr, layout);
    }
    cairo_set_source_rgb(cr, font.color.r / 255.0, font.color.g / 255.0, font.color.b / 255.0);
    cairo_move_to(cr, (double)x, (double)y);
    pango_cairo_show_layout(cr, layout);
    y += lineHeight;
  }
  pango_font_description_free(description);
  g_object_unref(layout);
}

}  // namespace view

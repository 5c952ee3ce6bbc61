// The draw dialect interpreter: reads commands and their arguments from a
// block and paints them with the rasteriser.
//
// State rules: the transform (translate, scale, rotate), the clip rectangle,
// a stack of 32 saved states, the anti-alias flag and the line cap belong to
// one draw call and start at identity, no clip, anti-aliased, butt caps.
// Pen colour (white), fill colour (white, fill off), line width (1) and font
// size (12) are per call too and are not saved by push. Integer drawing
// rounds transformed points to pixels; anti-aliased drawing keeps doubles,
// shifted by half a pixel so that integer points fall on pixel centres.
#include "image/draw.h"
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>
#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "image/curves.h"
#include "image/dialect.h"
#include "image/font.h"
#include "image/raster.h"

namespace image {
namespace {
using core::Type;

// Pushes deeper than this are ignored, not errors.
constexpr int kStackDepth = 32;
// A 4-point open curve thus gives 25 points; other curves give 24 per piece plus the closing
// sample.
constexpr int kSamplesPerPiece = 24;

// The state that push saves and pop restores: translation, scale, rotation in degrees and the clip
// rectangle in untransformed pixel coordinates (clipX2 = clipX1 + width).
struct Transform {
  double tx = 0, ty = 0, sx = 1, sy = 1, degrees = 0;
  bool clipOn = false;
  int64_t clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
};

enum class Command {
  Pen, FillPen, LineWidth, Color, Flood, Line, Box, Polygon, Triangle, Circle, Curve, Spline, Image,
  Gradient, Text, Font, Translate, Scale, Rotate, Ignored, Clip, Push, Pop, Reset, AntiAlias, LineCap, Arc
};

struct CommandName {
  const char* name;
  Command command;
};
// Several names may share a command: ellipse draws as circle, and skew, line-join and line-pattern
// only skip one argument.
const CommandName kCommands[] = {
    {"pen", Command::Pen},           {"fill-pen", Command::FillPen},    {"line-width", Command::LineWidth},
    {"color", Command::Color},       {"flood", Command::Flood},         {"line", Command::Line},
    {"box", Command::Box},           {"polygon", Command::Polygon},     {"triangle", Command::Triangle},
    {"circle", Command::Circle},     {"ellipse", Command::Circle},      {"curve", Command::Curve},
    {"spline", Command::Spline},     {"image", Command::Image},         {"gradient", Command::Gradient},
    {"text", Command::Text},         {"font", Command::Font},           {"translate", Command::Translate},
    {"scale", Command::Scale},       {"rotate", Command::Rotate},       {"skew", Command::Ignored},
    {"line-join", Command::Ignored}, {"line-pattern", Command::Ignored}, {"clip", Command::Clip},
    {"push", Command::Push},         {"pop", Command::Pop},             {"reset", Command::Reset},
    {"anti-alias", Command::AntiAlias}, {"line-cap", Command::LineCap}, {"arc", Command::Arc},
};

// The command a word names (letter case ignored), or false.
bool commandOf(const core::Symbol* sym, Command& out) {
  // Canonical symbols of the names, interned on the first call; comparing canons makes the lookup
  // ignore letter case.
  static const core::Symbol* names[std::size(kCommands)];
  if (!names[0])
    for (size_t i = 0; i < std::size(kCommands); i++) names[i] = core::intern(kCommands[i].name)->canon;
  for (size_t i = 0; i < std::size(kCommands); i++)
    if (names[i] == sym->canon) {
      out = kCommands[i].command;
      return true;
    }
  return false;
}

// An integer argument: an integer!, a decimal! truncated toward zero
// (clamped), or fallback for anything else.
int64_t integerOf(const Value& v, int64_t fallback) {
  if (v.type == Type::Integer) return v.u.i;
  if (v.type == Type::Decimal) {
    double d = v.u.d;
    // NaN fails d == d and gives 0, not fallback; the clamp keeps the cast within int64, and 2.9
    // becomes 2 while -2.9 becomes -2.
    if (!(d == d)) return 0;
    return (int64_t)std::trunc(std::clamp(d, -9.0e18, 9.0e18));
  }
  return fallback;
}

// Reads the block once from left to right with pos_ as its cursor. Each command takes only
// arguments of the types it wants, so a missing one leaves the next item for run, which skips
// anything that is not a command word.
class Painter {
 public:
  Painter(ImageRecord* image, const Value& commands)
      : image_(image), items_(core::blockAt(commands)), count_(core::seriesRemaining(commands)) {}

  void run() {
    while (pos_ < count_) {
      const Value& item = items_[pos_++];
      Command command;
      if (item.type != Type::Word || !commandOf(item.u.word.sym, command)) continue;
      perform(command);
    }
  }

 private:
  // ---- Reading arguments ----
  const Value* peek() const { return pos_ < count_ ? &items_[pos_] : nullptr; }
  bool peekIs(Type t) const { return pos_ < count_ && items_[pos_].type == t; }
  const Value* take() { return pos_ < count_ ? &items_[pos_++] : nullptr; }
  // Consumes consecutive pairs, stopping at the first other value.
  std::vector<Value> takePairs() {
    std::vector<Value> pairs;
    while (peekIs(Type::Pair)) pairs.push_back(*take());
    return pairs;
  }

  // ---- Transforms ----
  Point transformed(double x, double y, double shift) const {
    // cos 0 and sin 0 are exactly 1 and 0: the common unrotated case skips them.
    double radians = t_.degrees * M_PI / 180;
    // Scales, then rotates about the origin, then translates. With 90 degrees, scale 1 and tx 5,
    // the point 10x0 goes to about (5, 10).
    double c = t_.degrees == 0 ? 1 : std::cos(radians), s = t_.degrees == 0 ? 0 : std::sin(radians);
    double px = x * t_.sx, py = y * t_.sy;
    return {c * px - s * py + t_.tx + shift, s * px + c * py + t_.ty + shift};
  }
  Point smooth(const Value& pair) const { return transformed((double)pair.u.pair.x, (double)pair.u.pair.y, 0.5); }
  void pixel(const Value& pair, int64_t& x, int64_t& y) const { pixelOf((double)pair.u.pair.x, (double)pair.u.pair.y, x, y); }
  void pixelOf(double px, double py, int64_t& x, int64_t& y) const {
    Point p = transformed(px, py, 0);
    x = roundToCoordinate(p.x);
    y = roundToCoordinate(p.y);
  }
  std::vector<Point> smoothAll(const std::vector<Value>& pairs) const {
    std::vector<Point> points;
    points.reserve(pairs.size());
    for (const Value& p : pairs) points.push_back(smooth(p));
    return points;
  }
  // The clip rectangle is used as stored; the transform does not apply to it.
  Target target() const {
    return t_.clipOn ? clippedTarget(image_, t_.clipX1, t_.clipY1, t_.clipX2, t_.clipY2) : wholeImage(image_);
  }
  // Flood, text and the anti-aliased ellipse use the fill colour once fill-pen has been given.
  Colour outlineOrFill() const { return fillOn_ ? fill_ : pen_; }

  void perform(Command command);
  void line();
  void box();
  void closedShape(const std::vector<Value>& pairs);
  void ellipse();
  void curve(bool spline);
  void imageCommand();
  void gradient();
  void text();
  void font();
  void clip();

  ImageRecord* image_;
  // Cells of the commands block from its position; count_ is how many remain.
  const Value* items_;
  int32_t count_;
  int32_t pos_ = 0;
  Transform t_;
  Transform stack_[kStackDepth];
  int depth_ = 0;
  bool antiAlias_ = true;
  LineCap cap_ = LineCap::Butt;
  Colour pen_{255, 255, 255}, fill_{255, 255, 255};
  bool fillOn_ = false;
  int64_t lineWidth_ = 1;
  int64_t fontSize_ = 12;
};

void Painter::perform(Command command) {
  switch (command) {
    // A missing argument gives black; a non-tuple is still consumed and also gives black.
    case Command::Pen: {
      const Value* v = take();
      pen_ = v ? colourOf(*v) : Colour{0, 0, 0};
      return;
    }
    case Command::FillPen: {
      const Value* v = take();
      fill_ = v ? colourOf(*v) : Colour{0, 0, 0};
      // Nothing in perform turns fill off again, reset included.
      fillOn_ = true;
      return;
    }
    case Command::LineWidth: {
      const Value* v = take();
      // A width that is not a number falls back to 1 and is still consumed.
      lineWidth_ = v ? clampCoordinate(integerOf(*v, 1)) : 1;
      return;
    }
    case Command::Color: {
      const Value* v = take();
      // Paints the whole target (within the clip) at once.
      fillTarget(target(), v ? colourOf(*v) : Colour{0, 0, 0});
      return;
    }
    case Command::Flood: fillTarget(target(), outlineOrFill()); return;
    case Command::Line: line(); return;
    case Command::Box: box(); return;
    case Command::Polygon: {
      std::vector<Value> pairs = takePairs();
      // Fewer than three pairs are consumed and nothing is drawn.
      if (pairs.size() >= 3) closedShape(pairs);
      return;
    }
    case Command::Triangle: {
      std::vector<Value> pairs;
      while (pairs.size() < 3 && peekIs(Type::Pair)) pairs.push_back(*take());
      if (pairs.size() == 3) closedShape(pairs);
      return;
    }
    case Command::Circle: ellipse(); return;
    case Command::Curve: curve(false); return;
    case Command::Spline: curve(true); return;
    case Command::Image: imageCommand(); return;
    case Command::Gradient: gradient(); return;
    case Command::Text: text(); return;
    case Command::Font: font(); return;
    case Command::Translate:
      // Translation replaces the previous one rather than adding to it; a non-pair argument is not
      // consumed.
      if (peekIs(Type::Pair)) {
        const Value* v = take();
        t_.tx = (double)v->u.pair.x;
        t_.ty = (double)v->u.pair.y;
      }
      return;
    case Command::Scale: {
      const Value* v = take();
      if (v && v->type == Type::Pair) {
        t_.sx = (double)v->u.pair.x;
        t_.sy = (double)v->u.pair.y;
      } else {
        // Any non-pair is consumed: a number gives a uniform factor truncated toward zero (2.5
        // gives 2), anything else 1.
        t_.sx = t_.sy = v ? (double)integerOf(*v, 1) : 1;
      }
      return;
    }
    case Command::Rotate: {
      const Value* v = take();
      // Absolute degrees, truncated; this replaces any earlier rotation.
      t_.degrees = v ? (double)integerOf(*v, 0) : 0;
      return;
    }
    case Command::Ignored: take(); return;
    case Command::Clip: clip(); return;
    case Command::Push:
      // Only the Transform is saved, so pen, fill, width, font, anti-alias and cap are not
      // restored by pop; pop on an empty stack does nothing.
      if (depth_ < kStackDepth) stack_[depth_++] = t_;
      return;
    case Command::Pop:
      if (depth_ > 0) t_ = stack_[--depth_];
      return;
    case Command::Reset:
      // Pen, fill, the fill flag, line width and font size survive reset.
      t_ = Transform();
      depth_ = 0;
      antiAlias_ = true;
      cap_ = LineCap::Butt;
      return;
    case Command::AntiAlias: {
      const Value* v = peek();
      if (!v) return;
      // Any word but off, false or none turns anti-aliasing on; a value of another type is left
      // unconsumed.
      if (v->type == Type::Word) antiAlias_ = !(isWordNamed(*v, "off") || isWordNamed(*v, "false") || isWordNamed(*v, "none"));
      else if (v->type == Type::Logic) antiAlias_ = v->u.flag != 0;
      else return;
      pos_++;
      return;
    }
    case Command::LineCap: {
      const Value* v = peek();
      if (!v || v->type != Type::Word) return;
      pos_++;
      // An unrecognised word is consumed and gives butt caps.
      cap_ = isWordNamed(*v, "round") ? LineCap::Round
             : isWordNamed(*v, "square") || isWordNamed(*v, "projecting") ? LineCap::Square
                                                                 : LineCap::Butt;
      return;
    }
    case Command::Arc:
      // Arc draws nothing: it skips up to six following pairs, words or numbers.
      for (int n = 0; n < 6; n++) {
        const Value* v = peek();
        if (!v || !(v->type == Type::Pair || v->type == Type::Word || v->type == Type::Integer ||
                    v->type == Type::Decimal))
          break;
        pos_++;
      }
      return;
  }
}

void Painter::line() {
  std::vector<Value> pairs = takePairs();
  if (pairs.empty()) return;
  // Anti-aliased, the pairs form one open polyline; otherwise each segment is drawn between
  // rounded pixels, and a single pair draws nothing.
  if (antiAlias_) {
    strokePolyline(target(), smoothAll(pairs), (double)lineWidth_, cap_, false, pen_);
    return;
  }
  Target t = target();
  int64_t x0, y0, x1, y1;
  pixel(pairs[0], x0, y0);
  for (size_t i = 1; i < pairs.size(); i++) {
    pixel(pairs[i], x1, y1);
    thickLine(t, x0, y0, x1, y1, lineWidth_, pen_);
    x0 = x1;
    y0 = y1;
  }
}

// box: always integer; the transformed corners are scan-filled (fill on),
// then outlined with thick lines in the pen colour.
void Painter::box() {
  // Missing corners stay at 0x0, so a single corner gives a box from it to the origin. Each of the
  // four corners is transformed, so a rotated box becomes a quad.
  Value corners[2] = {core::makePair(0, 0), core::makePair(0, 0)};
  for (int i = 0; i < 2 && peekIs(Type::Pair); i++) corners[i] = *take();
  double x1 = (double)corners[0].u.pair.x, y1 = (double)corners[0].u.pair.y;
  double x2 = (double)corners[1].u.pair.x, y2 = (double)corners[1].u.pair.y;
  int64_t xs[4], ys[4];
  pixelOf(x1, y1, xs[0], ys[0]);
  pixelOf(x2, y1, xs[1], ys[1]);
  pixelOf(x2, y2, xs[2], ys[2]);
  pixelOf(x1, y2, xs[3], ys[3]);
  Target t = target();
  if (fillOn_) fillQuad(t, xs, ys, fill_);
  for (int i = 0; i < 4; i++) thickLine(t, xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], lineWidth_, pen_);
}

// polygon and triangle: anti-aliased whatever the flag; fill, then outline.
void Painter::closedShape(const std::vector<Value>& pairs) {
  std::vector<Point> points = smoothAll(pairs);
  Target t = target();
  if (fillOn_) fillPolygon(t, points, fill_);
  strokePolyline(t, points, (double)lineWidth_, cap_, true, pen_);
}

void Painter::ellipse() {
  Value centre = core::makePair(0, 0);
  if (peekIs(Type::Pair)) centre = *take();
  int64_t radiusX = 0, radiusY = 0;
  // take consumes any value here; one that is neither a pair nor a number gives radius 0.
  if (const Value* r = take()) {
    if (r->type == Type::Pair) {
      radiusX = r->u.pair.x;
      radiusY = r->u.pair.y;
    } else {
      radiusX = radiusY = integerOf(*r, 0);
    }
  }
  Target t = target();
  if (antiAlias_) {
    Point c = smooth(centre);
    double rx = std::fabs((double)radiusX * t_.sx), ry = std::fabs((double)radiusY * t_.sy);
    // One point per pixel of the larger diameter, clamped to 32..720: rx = 50 gives 100 points, rx
    // = 5 gives 32.
    double larger = std::min(2 * std::max(rx, ry), 1e9);
    int n = (int)std::clamp<double>(std::trunc(larger), 32, 720);
    std::vector<Point> points(n);
    for (int i = 0; i < n; i++) {
      double angle = 2 * M_PI * i / n;
      points[i] = {c.x + std::cos(angle) * rx, c.y + std::sin(angle) * ry};
    }
    // With fill on, the outline is drawn in the fill colour too.
    Colour colour = outlineOrFill();
    if (fillOn_) fillPolygon(t, points, colour);
    strokePolyline(t, points, (double)lineWidth_, cap_, true, colour);
    return;
  }
  int64_t cx, cy;
  pixel(centre, cx, cy);
  auto radius = [](double scale, int64_t r) {
    return (int64_t)std::trunc(std::clamp(std::fabs(scale) * (double)r, (double)-kCoordinateLimit, (double)kCoordinateLimit));
  };
  int64_t rx = radius(t_.sx, radiusX), ry = radius(t_.sy, radiusY);
  // Half widths along rows and half heights along columns, each only where
  // it can reach a visible pixel.
  auto halfSpan = [](int64_t r, int64_t d, int64_t other) -> int64_t {
    // Example: r = 10, d = 6 and other = 20 give 20 × sqrt(1 - 0.36) = 16. r = 0 returns before
    // dividing; |d| never exceeds r here, so the root stays real.
    if (r == 0) return 0;
    return (int64_t)std::trunc((double)other * std::sqrt(1 - (double)d * (double)d / ((double)r * (double)r)));
  };
  // Rows outside the target are never visited, so a huge radius costs at most the target's height.
  int64_t dyFirst = std::max(-ry, t.top - cy), dyLast = std::min(ry, t.bottom - cy);
  if (fillOn_)
    for (int64_t dy = dyFirst; dy <= dyLast; dy++) {
      int64_t w = halfSpan(ry, dy, rx);
      fillSpan(t, cy + dy, cx - w, cx + w, fill_);
    }
  // The outline is set twice, first the left and right ends of each row and then the top and
  // bottom of each column, so both steep and flat parts are drawn without gaps.
  for (int64_t dy = dyFirst; dy <= dyLast; dy++) {
    int64_t w = halfSpan(ry, dy, rx);
    setPixel(t, cx - w, cy + dy, pen_);
    setPixel(t, cx + w, cy + dy, pen_);
  }
  int64_t dxFirst = std::max(-rx, t.left - cx), dxLast = std::min(rx, t.right - cx);
  for (int64_t dx = dxFirst; dx <= dxLast; dx++) {
    int64_t h = halfSpan(rx, dx, ry);
    setPixel(t, cx + dx, cy - h, pen_);
    setPixel(t, cx + dx, cy + h, pen_);
  }
}

void Painter::curve(bool spline) {
  bool closed = false;
  // Arguments come in this order: an optional closed word, an optional integer that is skipped
  // (the sample count stays fixed), then the points.
  if (peek() && isWordNamed(*peek(), "closed")) {
    closed = true;
    pos_++;
  }
  if (peekIs(Type::Integer)) pos_++;
  std::vector<Value> pairs = takePairs();
  if (pairs.size() < 2) return;
  std::vector<Point> points = smoothAll(pairs);
  std::vector<Point> samples = spline ? splineSamples(points, closed, kSamplesPerPiece)
                                      : curveSamples(points, closed, kSamplesPerPiece);
  Target t = target();
  // Only closed curves are filled.
  if (closed && fillOn_) fillPolygon(t, samples, fill_);
  strokePolyline(t, samples, (double)lineWidth_, cap_, closed, pen_);
}

// image: each destination pixel takes the nearest source pixel, opaque. A
// source that is the target itself is copied first.
void Painter::imageCommand() {
  if (!peekIs(Type::Image)) return;
  const ImageRecord* source = take()->u.image;
  if (!source) return;
  Value position = core::makePair(0, 0);
  if (peekIs(Type::Pair)) position = *take();
  int64_t width = 0, height = 0;
  if (peekIs(Type::Pair)) {
    const Value* size = take();
    width = size->u.pair.x;
    height = size->u.pair.y;
  }
  // A given nonzero size wins, clamped; otherwise the source size times |scale|, truncated, with
  // the source size again when that is below 1: width 100 at scale 0.5 gives 50, at 0.001 gives
  // 100.
  auto drawn = [](int64_t given, int64_t own, double scale) {
    if (given != 0) return std::clamp<int64_t>(given, -kCoordinateLimit, kCoordinateLimit);
    int64_t n = (int64_t)std::trunc(std::min((double)own * std::fabs(scale), (double)kCoordinateLimit));
    return n < 1 ? own : n;
  };
  width = drawn(width, source->width, t_.sx);
  height = drawn(height, source->height, t_.sy);
  // A negative given size also falls back to the source size.
  if (width < 1) width = source->width;
  if (height < 1) height = source->height;
  // Reads then come from the copy rather than from the pixels this command is writing.
  if (source == image_) source = copyImage(source);
  int64_t x0, y0;
  pixel(position, x0, y0);
  Target t = target();
  // Destination offsets are limited to the target, so rows and columns outside the clip are
  // skipped.
  int64_t yFirst = std::max<int64_t>(0, t.top - y0), yLast = std::min(height - 1, t.bottom - y0);
  int64_t xFirst = std::max<int64_t>(0, t.left - x0), xLast = std::min(width - 1, t.right - x0);
  for (int64_t y = yFirst; y <= yLast; y++) {
    // Nearest source row: drawing 100 rows into 50 maps row 10 to row 20; the 128-bit product
    // cannot overflow.
    int64_t sy = (int64_t)((__int128)y * source->height / height);
    for (int64_t x = xFirst; x <= xLast; x++) {
      int64_t sx = (int64_t)((__int128)x * source->width / width);
      // Four bytes per source pixel; the fourth is not read, so the copy is opaque.
      const uint8_t* s = source->pixels() + ((size_t)sy * (size_t)source->width + (size_t)sx) * 4;
      setPixel(t, x0 + x, y0 + y, {s[0], s[1], s[2]});
    }
  }
}

// gradient: a vertical blend over the whole image (within the clip), from the
// top colour (the pen colour when none is given) to the bottom colour (the
// fill colour when none is given), in integer arithmetic.
void Painter::gradient() {
  // A leading pair is skipped.
  if (peekIs(Type::Pair)) pos_++;
  Colour top = pen_, bottom = fill_;
  // take consumes any value, and a non-tuple gives black.
  if (const Value* v = take()) {
    top = colourOf(*v);
    if (const Value* w = take()) bottom = colourOf(*w);
  }
  Target t = target();
  int64_t h = image_->height;
  for (int64_t y = t.top; y <= t.bottom; y++) {
    // u runs from 0 on the image's first row to 255 on its last, measured from the image rather
    // than the clip: with h = 256, row 128 gives u = 128, so the colour is (top × 127 + bottom ×
    // 128) / 255.
    int64_t u = h == 1 ? 0 : y * 255 / (h - 1);
    Colour c{(uint8_t)((top.r * (255 - u) + bottom.r * u) / 255), (uint8_t)((top.g * (255 - u) + bottom.g * u) / 255),
             (uint8_t)((top.b * (255 - u) + bottom.b * u) / 255)};
    fillSpan(t, y, t.left, t.right, c);
  }
}

void Painter::text() {
  static const char* const kAlignments[] = {"left", "right", "center", "centre", "middle", "top", "bottom",
                                            "aliased", "anti-aliased", "vectorial"};
  // Alignment and rendering words are skipped, any number of them in any order; they change
  // nothing.
  while (const Value* v = peek()) {
    if (v->type != Type::Word ||
        std::none_of(std::begin(kAlignments), std::end(kAlignments), [&](const char* a) { return isWordNamed(*v, a); }))
      break;
    pos_++;
  }
  Value position = core::makePair(0, 0);
  if (peekIs(Type::Pair)) position = *take();
  if (!peekIs(Type::String)) return;
  std::string_view text = core::textOf(*take());
  // A block after the text is skipped.
  if (peekIs(Type::Block)) pos_++;
  int64_t x, y;
  pixel(position, x, y);
  // Font size 12 gives 16/9 ≈ 1.78, so scale 2 at sx = 1; sizes of 4 or less give 1, and the
  // result is clamped to 1..8.
  double base = fontSize_ <= 4 ? 1 : (double)(fontSize_ + 4) / 9;
  double scale = std::round(std::min(base * std::fabs(t_.sx), 1e6));
  drawBitmapText(target(), x, y, text, (int)std::clamp<double>(scale, 1, 8), outlineOrFill());
}

void Painter::font() {
  const Value* v = take();
  if (!v) return;
  // Three forms: an integer size, a block holding size: followed by an integer, or a word whose
  // value is an object with an integer size field.
  if (v->type == Type::Integer) {
    fontSize_ = clampCoordinate(v->u.i);
  } else if (v->type == Type::Block) {
    const Value* cells = core::blockAt(*v);
    for (int32_t i = 0, n = core::seriesRemaining(*v); i + 1 < n; i++)
      if (cells[i].type == Type::SetWord && cells[i].u.word.sym->canon == core::intern("size")->canon &&
          cells[i + 1].type == Type::Integer) {
        fontSize_ = clampCoordinate(cells[i + 1].u.i);
        break;
      }
  } else if (v->type == Type::Word) {
    const Value* object = eval::resolveWord(*v);
    if (object && object->type == Type::Object)
      if (const Value* size = core::findValue(object->u.context, core::intern("size")))
        if (size->type == Type::Integer) fontSize_ = clampCoordinate(size->u.i);
  }
}

void Painter::clip() {
  // A corner alone moves the rectangle's start and keeps the stored far corner; with no pair at
  // all the clip is only switched on, with the rectangle already stored.
  if (peekIs(Type::Pair)) {
    const Value* corner = take();
    t_.clipX1 = clampCoordinate(corner->u.pair.x);
    t_.clipY1 = clampCoordinate(corner->u.pair.y);
    if (peekIs(Type::Pair)) {
      const Value* size = take();
      t_.clipX2 = t_.clipX1 + clampCoordinate(size->u.pair.x);
      t_.clipY2 = t_.clipY1 + clampCoordinate(size->u.pair.y);
    }
  }
  t_.clipOn = true;
}

}  // namespace

void drawCommands(ImageRecord* target, const Value& commands) {
  // A new Painter for each call, so all state starts afresh and none carries over between calls.
  if (!target || !core::isBlockType(commands.type)) return;
  Painter(target, commands).run();
}

}  // namespace image

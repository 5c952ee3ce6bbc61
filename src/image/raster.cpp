// The rasteriser's primitives: clipped integer spans and Bresenham lines,
// the float coverage buffer and its compositing, and image blits.
#include "image/raster.h"
#include <algorithm>
#include <cmath>

namespace image {

namespace {

// round(v) for 0 <= v < 2^31, half away from zero, without a library call.
uint8_t roundToByte(double v) {
  int64_t whole = (int64_t)v;
  return (uint8_t)(whole + (v - (double)whole >= 0.5 ? 1 : 0));
}

}  // namespace

Target wholeImage(ImageRecord* image) { return {image, 0, 0, (int64_t)image->width - 1, (int64_t)image->height - 1}; }

Target clippedTarget(ImageRecord* image, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  Target t = wholeImage(image);
  t.left = std::max(t.left, x1);
  t.top = std::max(t.top, y1);
  t.right = std::min(t.right, x2);
  t.bottom = std::min(t.bottom, y2);
  return t;
}

int64_t roundToCoordinate(double v) {
  if (!(v == v)) return 0;
  double r = std::round(v);
  if (r < (double)-kCoordinateLimit) return -kCoordinateLimit;
  if (r > (double)kCoordinateLimit) return kCoordinateLimit;
  return (int64_t)r;
}

void setPixel(const Target& t, int64_t x, int64_t y, Colour c) {
  if (x < t.left || x > t.right || y < t.top || y > t.bottom) return;
  uint8_t* p = pixelAt(t.image, x, y);
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = 0;
}

void fillSpan(const Target& t, int64_t y, int64_t xa, int64_t xb, Colour c) {
  if (y < t.top || y > t.bottom) return;
  xa = std::max(xa, t.left);
  xb = std::min(xb, t.right);
  for (int64_t x = xa; x <= xb; x++) {
    uint8_t* p = pixelAt(t.image, x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = 0;
  }
}

void fillTarget(const Target& t, Colour c) {
  for (int64_t y = t.top; y <= t.bottom; y++) fillSpan(t, y, t.left, t.right, c);
}

namespace {

// floor(p / q) for q > 0.
__int128 floorDiv(__int128 p, __int128 q) { return p >= 0 ? p / q : -((-p + q - 1) / q); }

// The Bresenham walk in closed form. With err starting at dx - dy, the step
// moving x when 2·err > −dy and y when 2·err < dx, the walk along the major
// axis (the longer one; x on a tie) moves one pixel every step, and after i
// steps the minor axis has moved ceil((2·i·dminor − dmajor) / (2·dmajor))
// pixels: 2·err then stays in [dmajor − 2·dminor, 3·dmajor − 2·dminor), a
// window exactly one minor step wide. So any point of the walk is known
// without walking to it.
struct Walk {
  int64_t x0, y0, sx, sy, dx, dy, steps;
  bool xMajor;
  int64_t minorAt(int64_t i) const {
    int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    if (major == 0) return 0;
    __int128 p = (__int128)2 * i * minor - major;
    return (int64_t)-floorDiv(-p, (__int128)2 * major);
  }
  int64_t xAt(int64_t i) const { return x0 + sx * (xMajor ? i : minorAt(i)); }
  int64_t yAt(int64_t i) const { return y0 + sy * (xMajor ? minorAt(i) : i); }
};

Walk walkBetween(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  Walk w;
  w.x0 = x0;
  w.y0 = y0;
  w.dx = x1 > x0 ? x1 - x0 : x0 - x1;
  w.dy = y1 > y0 ? y1 - y0 : y0 - y1;
  w.sx = x0 < x1 ? 1 : -1;
  w.sy = y0 < y1 ? 1 : -1;
  w.xMajor = w.dx >= w.dy;
  w.steps = std::max(w.dx, w.dy);
  return w;
}

// The first step i in [0, steps] whose distance from y0 along y (in the
// walk's direction) is at least target; steps + 1 when none.
int64_t firstStepReaching(const Walk& w, int64_t target) {
  int64_t lo = 0, hi = w.steps + 1;
  while (lo < hi) {
    int64_t mid = lo + (hi - lo) / 2;
    if ((w.yAt(mid) - w.y0) * w.sy >= target) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

}  // namespace

// The union of the pen squares, row by row: on a row the squares that reach
// it belong to a run of consecutive steps (y is monotone along the walk), and
// their x ranges overlap, so the row is one span from the run's smallest x
// minus h to its largest x plus h.
void thickLine(const Target& t, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t width, Colour c) {
  x0 = clampCoordinate(x0);
  y0 = clampCoordinate(y0);
  x1 = clampCoordinate(x1);
  y1 = clampCoordinate(y1);
  int64_t h = std::clamp<int64_t>(width, 1, kCoordinateLimit) / 2;
  Walk w = walkBetween(x0, y0, x1, y1);
  int64_t rowFirst = std::max(t.top, std::min(y0, y1) - h);
  int64_t rowLast = std::min(t.bottom, std::max(y0, y1) + h);
  for (int64_t row = rowFirst; row <= rowLast; row++) {
    // Steps whose point lies within h rows of this row.
    int64_t nearFrom = (row - h - y0) * w.sy, nearTo = (row + h - y0) * w.sy;
    if (nearFrom > nearTo) std::swap(nearFrom, nearTo);
    int64_t first = firstStepReaching(w, nearFrom);
    int64_t last = firstStepReaching(w, nearTo + 1) - 1;
    if (first > last) continue;
    int64_t xa = w.xAt(first), xb = w.xAt(last);
    fillSpan(t, row, std::min(xa, xb) - h, std::max(xa, xb) + h, c);
  }
}

void fillQuad(const Target& t, const int64_t xs[4], const int64_t ys[4], Colour c) {
  int64_t top = std::max(std::max<int64_t>(0, t.top), *std::min_element(ys, ys + 4));
  int64_t bottom = std::min(std::min<int64_t>((int64_t)t.image->height - 1, t.bottom), *std::max_element(ys, ys + 4));
  for (int64_t y = top; y <= bottom; y++) {
    int64_t crossings[4];
    int count = 0;
    for (int i = 0; i < 4; i++) {
      int j = (i + 1) % 4;
      if ((ys[i] <= y && y < ys[j]) || (ys[j] <= y && y < ys[i])) {
        double x = (double)xs[i] + (double)(xs[j] - xs[i]) * (double)(y - ys[i]) / (double)(ys[j] - ys[i]);
        crossings[count++] = roundToCoordinate(x);
      }
    }
    std::sort(crossings, crossings + count);
    for (int k = 0; k + 1 < count; k += 2) fillSpan(t, y, crossings[k], crossings[k + 1], c);
  }
}

// ---- Coverage ---------------------------------------------------------------

constexpr int kSubScanlines = 32;
constexpr int kDiscPoints = 48;

Coverage::Coverage(const Target& t, const std::vector<Point>& points, double pad) {
  if (points.empty() || t.left > t.right || t.top > t.bottom) return;
  double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const Point& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  auto bound = [](double v) {
    return v != v ? 0.0 : std::clamp(v, (double)-kCoordinateLimit, (double)kCoordinateLimit);
  };
  int64_t left = (int64_t)std::floor(bound(minX - pad)), right = (int64_t)std::ceil(bound(maxX + pad));
  int64_t top = (int64_t)std::floor(bound(minY - pad)), bottom = (int64_t)std::ceil(bound(maxY + pad));
  right = std::max(right, left + 1);
  bottom = std::max(bottom, top + 1);
  left_ = std::max(left, t.left);
  top_ = std::max(top, t.top);
  width_ = std::min(right, t.right + 1) - left_;
  height_ = std::min(bottom, t.bottom + 1) - top_;
  if (empty()) return;
  cells_.assign((size_t)(width_ * height_), 0.0f);
  fullRuns_.assign((size_t)width_ + 1, 0);
}

// Adds the span [a, b) of one sub-scanline to a row: its end pixels get
// their overlap now; the pixels between are counted in fullRuns_ (+1 where a
// run starts, -1 after it ends) and added as count / 32 once per row.
inline void Coverage::addSpan(float* cells, double a, double b, RowRuns& runs) {
  const double spanLeft = (double)left_, spanRight = (double)(left_ + width_);
  a = std::clamp(a, spanLeft, spanRight);
  b = std::clamp(b, spanLeft, spanRight);
  if (!(a < b)) return;
  // a and b are at least left_, which is not negative: truncation floors.
  int64_t first = (int64_t)a, last = (int64_t)b - ((double)(int64_t)b == b ? 1 : 0);
  if (first == last) {
    cells[first - left_] += (float)((b - a) / kSubScanlines);
    return;
  }
  cells[first - left_] += (float)(((double)(first + 1) - a) / kSubScanlines);
  cells[last - left_] += (float)((b - (double)last) / kSubScanlines);
  if (first + 1 < last) {
    fullRuns_[(size_t)(first + 1 - left_)]++;
    fullRuns_[(size_t)(last - left_)]--;
    runs.from = std::min(runs.from, first + 1 - left_);
    runs.to = std::max(runs.to, last - left_);
  }
}

// Nonzero winding over 32 sub-scanlines per row. Edges are kept sorted by
// their top; the active list changes only where an edge starts or ends, so
// between those heights it is reused as it is, and the common case of two
// active edges (every convex shape) skips the general sort and walk.
void Coverage::addPolygon(const Point* points, size_t count) {
  if (empty() || count < 3) return;
  std::vector<Edge>& edges = edges_;
  edges.clear();
  double minY = points[0].y, maxY = minY;
  for (size_t i = 0; i < count; i++) {
    Point a = points[i], b = points[(i + 1) % count];
    minY = std::min(minY, a.y);
    maxY = std::max(maxY, a.y);
    if (a.y == b.y || a.y != a.y || b.y != b.y) continue;
    if (a.y < b.y) edges.push_back({a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y), +1});
    else edges.push_back({b.x, b.y, a.y, (a.x - b.x) / (a.y - b.y), -1});
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  double clampedMin = std::max(minY, (double)top_), clampedMax = std::min(maxY, (double)(top_ + height_));
  if (!(clampedMin < clampedMax)) return;
  int64_t rowFirst = (int64_t)std::floor(clampedMin), rowEnd = (int64_t)std::ceil(clampedMax);
  std::vector<size_t>& active = active_;
  std::vector<Crossing>& crossings = crossings_;
  active.clear();
  size_t nextEdge = 0;
  // The lowest height at which an edge joins or leaves the active list.
  double nextChange = -HUGE_VAL;
  for (int64_t row = rowFirst; row < rowEnd; row++) {
    float* cells = cells_.data() + (size_t)((row - top_) * width_);
    RowRuns runs{width_, -1};
    // Sub-scanlines above the polygon's top meet no edge.
    int kFirst = row == rowFirst ? std::max(0, (int)((clampedMin - (double)row) * kSubScanlines) - 1) : 0;
    for (int k = kFirst; k < kSubScanlines; k++) {
      double y = (double)row + ((double)k + 0.5) / kSubScanlines;
      if (y >= maxY) break;
      if (y >= nextChange) {
        while (nextEdge < edges.size() && edges[nextEdge].y0 <= y) active.push_back(nextEdge++);
        nextChange = nextEdge < edges.size() ? edges[nextEdge].y0 : HUGE_VAL;
        size_t kept = 0;
        for (size_t e : active) {
          if (edges[e].y1 <= y) continue;  // finished
          active[kept++] = e;
          nextChange = std::min(nextChange, edges[e].y1);
        }
        active.resize(kept);
      }
      if (active.size() == 2) {
        const Edge& e0 = edges[active[0]];
        const Edge& e1 = edges[active[1]];
        double x0 = e0.x0 + (y - e0.y0) * e0.slope, x1 = e1.x0 + (y - e1.y0) * e1.slope;
        if (x0 != x0 || x1 != x1 || e0.direction + e1.direction != 0) continue;
        if (x1 < x0) std::swap(x0, x1);
        addSpan(cells, x0, x1, runs);
        continue;
      }
      if (active.size() < 2) continue;
      crossings.clear();
      for (size_t e : active) {
        const Edge& edge = edges[e];
        double x = edge.x0 + (y - edge.y0) * edge.slope;
        if (x == x) crossings.push_back({x, edge.direction});
      }
      if (crossings.size() < 2) continue;
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      double spanStart = 0;
      for (const Crossing& c : crossings) {
        int before = winding;
        winding += c.direction;
        if (before == 0 && winding != 0) spanStart = c.x;
        else if (before != 0 && winding == 0) addSpan(cells, spanStart, c.x, runs);
      }
    }
    int32_t covered = 0;
    for (int64_t col = runs.from; col <= runs.to; col++) {
      covered += fullRuns_[(size_t)col];
      fullRuns_[(size_t)col] = 0;
      if (covered) cells[col] += (float)covered / kSubScanlines;
    }
  }
}

void Coverage::addDisc(Point centre, double radius) {
  Point disc[kDiscPoints];
  for (int i = 0; i < kDiscPoints; i++) {
    double angle = 2 * M_PI * i / kDiscPoints;
    disc[i] = {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
  }
  addPolygon(disc, kDiscPoints);
}

void Coverage::addSegment(Point p0, Point p1, double width, LineCap cap) {
  if (!(width >= 0.01)) return;
  double half = width / 2;
  double dx = p1.x - p0.x, dy = p1.y - p0.y;
  double length = std::hypot(dx, dy);
  if (length < 1e-9) {
    if (cap == LineCap::Round) {
      addDisc(p0, half);
    } else {
      Point square[4] = {{p0.x - half, p0.y - half}, {p0.x + half, p0.y - half},
                         {p0.x + half, p0.y + half}, {p0.x - half, p0.y + half}};
      addPolygon(square, 4);
    }
    return;
  }
  double nx = -dy * half / length, ny = dx * half / length;
  if (cap == LineCap::Square) {
    double ex = dx * half / length, ey = dy * half / length;
    p0 = {p0.x - ex, p0.y - ey};
    p1 = {p1.x + ex, p1.y + ey};
  }
  Point quad[4] = {{p0.x + nx, p0.y + ny}, {p1.x + nx, p1.y + ny}, {p1.x - nx, p1.y - ny}, {p0.x - nx, p0.y - ny}};
  addPolygon(quad, 4);
  if (cap == LineCap::Round) {
    addDisc(p0, half);
    addDisc(p1, half);
  }
}

// Over an opaque pixel: colour = (1 − g)·old + g·c, staying opaque. Over a
// pixel that is not fully opaque, straight-alpha source-over, so the colour
// of a transparent background does not darken the edge:
// a_out = g + a_d·(1 − g), colour = (c·g + old·a_d·(1 − g)) / a_out.
void Coverage::composite(const Target& t, Colour c) const {
  if (empty()) return;
  const double colour[3] = {(double)c.r, (double)c.g, (double)c.b};
  for (int64_t row = 0; row < height_; row++) {
    const float* cells = cells_.data() + (size_t)(row * width_);
    for (int64_t col = 0; col < width_; col++) {
      double g = cells[col];
      if (!(g > 0)) continue;
      uint8_t* p = pixelAt(t.image, left_ + col, top_ + row);
      if (g >= 1) {  // both formulas give the colour itself, opaque
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 0;
        continue;
      }
      if (p[3] == 0) {
        for (int k = 0; k < 3; k++) p[k] = roundToByte((1 - g) * p[k] + g * colour[k]);
        continue;
      }
      double alphaBelow = 1 - p[3] / 255.0;
      double alphaOut = g + alphaBelow * (1 - g);
      for (int k = 0; k < 3; k++)
        p[k] = roundToByte((colour[k] * g + p[k] * alphaBelow * (1 - g)) / alphaOut);
      p[3] = roundToByte((1 - g) * p[3]);
    }
  }
}

void fillPolygon(const Target& t, const std::vector<Point>& points, Colour c) {
  if (points.size() < 3) return;
  Coverage coverage(t, points, 0);
  coverage.addPolygon(points.data(), points.size());
  coverage.composite(t, c);
}

void strokePolyline(const Target& t, const std::vector<Point>& points, double width, LineCap cap, bool closed,
                    Colour c) {
  if (points.empty() || !(width >= 0.01)) return;
  Coverage coverage(t, points, width * 0.75 + 1);
  if (coverage.empty()) return;
  if (points.size() == 1) {
    coverage.addSegment(points[0], points[0], width, cap);
  } else {
    for (size_t i = 0; i + 1 < points.size(); i++) coverage.addSegment(points[i], points[i + 1], width, cap);
    if (closed) coverage.addSegment(points.back(), points.front(), width, cap);
  }
  coverage.composite(t, c);
}

void blitImage(ImageRecord* destination, const ImageRecord* source, int64_t x, int64_t y, int64_t width,
               int64_t height) {
  if (width <= 0) width = source->width;
  if (height <= 0) height = source->height;
  int64_t iFirst = std::max<int64_t>(0, -y), iEnd = std::min<int64_t>(height, (int64_t)destination->height - y);
  int64_t jFirst = std::max<int64_t>(0, -x), jEnd = std::min<int64_t>(width, (int64_t)destination->width - x);
  for (int64_t i = iFirst; i < iEnd; i++) {
    int64_t sy = i * source->height / height;
    for (int64_t j = jFirst; j < jEnd; j++) {
      int64_t sx = j * source->width / width;
      const uint8_t* s = source->pixels() + ((size_t)sy * (size_t)source->width + (size_t)sx) * 4;
      double a = 1 - s[3] / 255.0;
      if (a <= 0) continue;
      uint8_t* d = pixelAt(destination, x + j, y + i);
      for (int k = 0; k < 4; k++) d[k] = roundToByte(a * s[k] + (1 - a) * d[k]);
    }
  }
}

}  // namespace image

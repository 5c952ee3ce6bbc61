// The software rasteriser under the draw dialect and the face renderer:
// integer primitives (set pixel, spans, thick Bresenham lines) and the
// anti-aliased coverage renderer (nonzero polygons, strokes with caps).
//
// Every primitive is clipped to its Target before it loops, so the work is
// bounded by the visible pixels whatever the coordinates: a line a billion
// pixels long or a pen a billion pixels wide returns at once, and the pixels
// inside are exactly those of the unclipped algorithm.
#pragma once
#include <cstdint>
#include <vector>
#include "image/image.h"

namespace image {

struct Colour {
  uint8_t r, g, b;
};

// The pixels a primitive may set: the image, narrowed by the clip rectangle
// when clipping is on. Bounds are inclusive; left > right means nothing.
struct Target {
  ImageRecord* image;
  int64_t left, top, right, bottom;
};
Target wholeImage(ImageRecord* image);
Target clippedTarget(ImageRecord* image, int64_t x1, int64_t y1, int64_t x2, int64_t y2);

// Coordinates kept far outside any image but clear of 64-bit overflow.
constexpr int64_t kCoordinateLimit = int64_t(1) << 40;
// A double rounded half away from zero, then clamped to the coordinate limit
// (NaN gives 0).
int64_t roundToCoordinate(double v);
inline int64_t clampCoordinate(int64_t v) {
  return v < -kCoordinateLimit ? -kCoordinateLimit : v > kCoordinateLimit ? kCoordinateLimit : v;
}

// One pixel, opaque, ignored outside the target.
void setPixel(const Target& t, int64_t x, int64_t y, Colour c);
// Pixels xa..xb (inclusive) of row y, opaque, clipped to the target.
void fillSpan(const Target& t, int64_t y, int64_t xa, int64_t xb, Colour c);
// Every pixel of the target, opaque.
void fillTarget(const Target& t, Colour c);
// The Bresenham walk from (x0, y0) to (x1, y1) with a square pen of half
// side max(width, 1) / 2 at every point.
void thickLine(const Target& t, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t width, Colour c);
// The integer quadrilateral scan fill of the box command.
void fillQuad(const Target& t, const int64_t xs[4], const int64_t ys[4], Colour c);

struct Point {
  double x, y;
};

enum class LineCap { Butt = 0, Square = 1, Round = 2 };

// A float coverage buffer over part of the target, composited in one colour.
class Coverage {
 public:
  // Over the bounding box of points enlarged by pad, clipped to the target.
  Coverage(const Target& t, const std::vector<Point>& points, double pad);
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Adds the nonzero-winding coverage of a closed polygon.
  void addPolygon(const Point* points, size_t count);
  // A thick segment with the given cap (a point when p0 = p1).
  void addSegment(Point p0, Point p1, double width, LineCap cap);
  // Blends colour c into the target by coverage.
  void composite(const Target& t, Colour c) const;

 private:
  struct Edge {
    double x0, y0, y1;  // the top end and the bottom's y (y0 < y1)
    double slope;       // x change per unit of y
    int direction;
  };
  struct Crossing {
    double x;
    int direction;
  };
  // The columns of a row whose full-pixel run counts are pending.
  struct RowRuns {
    int64_t from, to;
  };
  void addSpan(float* cells, double a, double b, RowRuns& runs);
  void addDisc(Point centre, double radius);
  int64_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<float> cells_;
  // Scratch lists kept between polygons so a stroke's many small
  // quadrilaterals do not allocate each time.
  std::vector<Edge> edges_;
  std::vector<size_t> active_;
  std::vector<Crossing> crossings_;
  std::vector<int32_t> fullRuns_;  // all zero between rows
};

// Anti-aliased fill of a polygon (3 points or more) and stroke of a polyline.
void fillPolygon(const Target& t, const std::vector<Point>& points, Colour c);
void strokePolyline(const Target& t, const std::vector<Point>& points, double width, LineCap cap, bool closed,
                    Colour c);

// Blends a source image onto a destination rectangle by the source's own
// transparency, nearest source pixel (the blit of the face renderers).
void blitImage(ImageRecord* destination, const ImageRecord* source, int64_t x, int64_t y, int64_t width,
               int64_t height);

}  // namespace image

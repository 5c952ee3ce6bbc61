// Curve sampling for the draw dialect's `curve` and `spline` commands.
#include "image/curves.h"

namespace image {
namespace {

// Chain pieces meet at midpoints between neighbouring points, where each piece ends and the next
// begins.
Point midpoint(Point a, Point b) { return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}; }

// Quadratic Bézier in Bernstein form; at t = 0.5 the weights are 0.25, 0.5 and 0.25.
Point quadratic(Point a, Point c, Point b, double t) {
  double u = 1 - t;
  return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// Cubic weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Point cubic(Point a, Point c1, Point c2, Point b, double t) {
  double u = 1 - t;
  double wa = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, wb = t * t * t;
  return {wa * a.x + w1 * c1.x + w2 * c2.x + wb * b.x, wa * a.y + w1 * c1.y + w2 * c2.y + wb * b.y};
}

// ((2·P1) + (P2 − P0)·t + (2·P0 − 5·P1 + 4·P2 − P3)·t² + (3·P1 − P0 − 3·P2 + P3)·t³) × 0.5
double catmullRom(double p0, double p1, double p2, double p3, double t) {
  return ((2 * p1) + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t + (3 * p1 - p0 - 3 * p2 + p3) * t * t * t) *
         0.5;
}

// The sampling loops stop short of t = 1, so the last sample is added here: the first sample again
// when closed, the last point when open.
void closeSamples(std::vector<Point>& samples, const std::vector<Point>& points, bool closed) {
  samples.push_back(closed ? samples.front() : points.back());
}

}  // namespace

std::vector<Point> curveSamples(const std::vector<Point>& points, bool closed, int perPiece) {
  std::vector<Point> samples;
  size_t n = points.size();
  // Open with 3 or 4 points: one Bézier sampled perPiece + 1 times, t = 1 included, and no closing
  // sample.
  if (!closed && (n == 3 || n == 4)) {
    for (int k = 0; k <= perPiece; k++) {
      double t = (double)k / perPiece;
      samples.push_back(n == 3 ? quadratic(points[0], points[1], points[2], t)
                               : cubic(points[0], points[1], points[2], points[3], t));
    }
    return samples;
  }
  for (size_t i = 0; i < n; i++) {
    // Neighbours wrap by modulo; in an open chain the wrapped ones go unused, as the first piece
    // starts at points[0] and the last ends at points[n - 1].
    Point before = points[(i + n - 1) % n], after = points[(i + 1) % n];
    Point start = !closed && i == 0 ? points[0] : midpoint(before, points[i]);
    Point end = !closed && i == n - 1 ? points[n - 1] : midpoint(points[i], after);
    for (int k = 0; k < perPiece; k++) samples.push_back(quadratic(start, points[i], end, (double)k / perPiece));
  }
  closeSamples(samples, points, closed);
  return samples;
}

std::vector<Point> splineSamples(const std::vector<Point>& points, bool closed, int perPiece) {
  std::vector<Point> samples;
  size_t n = points.size();
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; i++) {
    Point p1 = points[i], p2 = points[(i + 1) % n];
    Point p0, p3;
    if (closed) {
      p0 = points[(i + n - 1) % n];
      p3 = points[(i + 2) % n];
    } else {
      // An open spline's missing outer neighbour is the inner one mirrored: p1 = (0,0) and p2 =
      // (10,0) give p0 = (-10,0); p3 is mirrored likewise beyond p2.
      p0 = i == 0 ? Point{p1.x - (p2.x - p1.x), p1.y - (p2.y - p1.y)} : points[i - 1];
      p3 = i + 2 >= n ? Point{p2.x + (p2.x - p1.x), p2.y + (p2.y - p1.y)} : points[i + 2];
    }
    for (int k = 0; k < perPiece; k++) {
      double t = (double)k / perPiece;
      samples.push_back({catmullRom(p0.x, p1.x, p2.x, p3.x, t), catmullRom(p0.y, p1.y, p2.y, p3.y, t)});
    }
  }
  closeSamples(samples, points, closed);
  return samples;
}

}  // namespace image

// Sampling of the draw dialect's curves into polylines: quadratic and cubic
// Béziers, chains of quadratic pieces, and Catmull-Rom splines.
#pragma once
#include <vector>
#include "image/raster.h"

namespace image {

// `curve`: 3 points open, one quadratic Bézier; 4 points open, one cubic;
// otherwise one quadratic piece per point from the midpoint before it to the
// midpoint after it (an open chain starts at its first point and ends at its
// last). perPiece samples per piece, then the closing sample.
std::vector<Point> curveSamples(const std::vector<Point>& points, bool closed, int perPiece);
// `spline`: a Catmull-Rom segment between each two neighbours (and back to
// the first point when closed), perPiece samples each, then the closing sample.
std::vector<Point> splineSamples(const std::vector<Point>& points, bool closed, int perPiece);

}  // namespace image

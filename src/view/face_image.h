// Images on a canvas: blitting an image! blended by its own transparency,
// and the draw layer, rendered by the draw dialect into an offscreen image.
#pragma once
#include <cairo.h>
#include "core/value.h"

namespace view {

int imageWidth(const core::Value& image);
int imageHeight(const core::Value& image);
// Draws the image stretched to (x, y, width, height).
void blitImage(cairo_t* cr, const core::Value& image, int x, int y, int width, int height);
// Runs the draw commands on a transparent width x height image and blits it.
void paintDrawLayer(cairo_t* cr, const core::Value& commands, int width, int height);

}  // namespace view

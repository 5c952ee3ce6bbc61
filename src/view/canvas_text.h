// Face text on a canvas: split at line feeds, tabs expanded, wrapped by the
// synthetic character widths, aligned, with an optional shadow.
#pragma once
#include <cairo.h>
#include "core/value.h"

namespace view {

void paintFaceText(cairo_t* cr, const core::Value& face, int width, int height);

}  // namespace view

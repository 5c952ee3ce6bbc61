// The software face renderer behind `to image! face`: a face tree (colour,
// image with colorize, draw layer, edge, bitmap text, panes) painted into a
// new image without any display.
#pragma once
#include "core/value.h"
#include "image/image.h"

namespace image {

// A new image of the face's size, transparent where nothing is painted.
// Raises invalid-arg "image!" when the size is beyond the image cap.
core::Value renderFace(const core::Value& face);

// The draw block of a face's effect: the block after the word `draw` in an
// effect block (or the block a word there refers to), or the `draw` field of
// an effect object. False when there is none.
bool faceDrawBlock(const core::Value& face, core::Value& block);

}  // namespace image

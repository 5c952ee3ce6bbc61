// The draw dialect: a block of drawing commands painted into an image with
// the software rasteriser (raster.h) and the bitmap font (font.h).
#pragma once
#include "core/value.h"
#include "image/image.h"

namespace image {

// Runs the commands from the block's position on target, in place. The draw
// state (transform, clip, state stack, anti-alias, line cap) and the pen
// settings start afresh on every call; nothing is kept between calls.
// Unknown words and other items are skipped; no command raises an error.
void drawCommands(ImageRecord* target, const core::Value& commands);

}  // namespace image

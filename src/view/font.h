// Fonts made from a face's `font` object, for canvas text and for controls.
#pragma once
#include <pango/pango.h>
#include <string>
#include "view/face.h"

namespace view {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct FontSpec {
  std::string name = "Arial";
  int size = 12;                 // character height in pixels, at least 6
  bool bold = false, italic = false, underline = false;
  Rgb color{0, 0, 0};
  Align align = Align::Left;
  VAlign valign = VAlign::Top;
  int64_t shadowX = 0, shadowY = 0;
};

// The face's font with the defaults of a missing field or a missing object.
FontSpec fontOf(const Value& face);
// A Pango description of it (the caller frees it).
PangoFontDescription* pangoFontOf(const FontSpec& font);

}  // namespace view

// Synthetic text metrics: character widths from two fixed tables, line
// heights, and the four layout natives' computations (`size-text`,
// `caret-to-offset`, `offset-to-caret`, `textinfo`). Nothing asks the
// platform for font metrics, so every result is the same on every machine.
#pragma once
#include <cstdint>
#include <string_view>
#include "core/value.h"

namespace image {

// The font of a face: `font/size` when an integer above 0 (else 12), fixed
// pitch when `font/name` contains "courier", "fixed" or "mono" (any case).
struct FaceFont {
  int64_t size = 12;
  bool fixedPitch = false;
};
FaceFont faceFont(const core::Value& face);

// The width of character c in pixels.
int64_t charWidth(unsigned char c, const FaceFont& font);
// (14·s + 6) / 12 below size 20, else (27·s + 12) / 24.
int64_t lineHeight(const FaceFont& font);
// A run's width: the first character in full, each following one two pixels
// narrower (never below zero).
int64_t runWidth(std::string_view text, const FaceFont& font);
// `para/origin` (0x0 without one) plus `font/offset`.
void textOrigin(const core::Value& face, int64_t& x, int64_t& y);

// The natives' results; each takes the face value as given.
core::Value sizeText(const core::Value& face);
core::Value caretToOffset(const core::Value& face, const core::Value& offset);
core::Value offsetToCaret(const core::Value& face, const core::Value& offset);
// Fills line-info; always returns none.
core::Value textInfo(const core::Value& face, const core::Value& lineInfo, const core::Value& line);

}  // namespace image

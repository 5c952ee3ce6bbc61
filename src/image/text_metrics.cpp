// Synthetic text metrics and the text layout natives' computations. Every
// count starts at the text's own position (a face whose text is not at its
// head is measured from there), and every size is 64-bit with font sizes
// and tab widths bounded, so no sum can overflow.
#include "image/text_metrics.h"
#include <strings.h>
#include <algorithm>
#include <cstring>
#include "core/context.h"
#include "core/series.h"
#include "image/face_fields.h"

namespace image {
namespace {
using core::Type;
using core::Value;

// Widths in twelfths (below size 20) and twenty-fourths (20 and above) of
// the font size, for characters 32 to 126.
const uint8_t kSmallUnits[95] = {5,  5,  6,  9,  9,  13, 10, 4,  6,  6,  7,  9,  5,  6,  5,  5,  9,  9,  9,  9,
                                 9,  9,  9,  9,  9,  9,  5,  5,  9,  9,  9,  9,  14, 10, 10, 11, 11, 10, 9,  11,
                                 11, 5,  8,  10, 9,  12, 11, 11, 10, 11, 11, 10, 9,  11, 10, 13, 10, 10, 9,  5,
                                 5,  5,  8,  9,  6,  9,  9,  8,  9,  9,  5,  9,  9,  5,  5,  8,  5,  12, 9,  9,
                                 9,  9,  6,  8,  5,  9,  8,  11, 8,  8,  8,  6,  5,  6,  9};
const uint8_t kLargeUnits[95] = {9,  10, 13, 15, 15, 23, 19, 8,  10, 10, 11, 16, 9,  10, 9,  9,  15, 15, 15, 15,
                                 15, 15, 15, 15, 15, 15, 10, 10, 16, 16, 16, 17, 25, 19, 19, 19, 19, 18, 17, 21,
                                 19, 9,  15, 19, 17, 22, 19, 21, 18, 21, 19, 18, 17, 19, 18, 25, 18, 18, 17, 10,
                                 9,  10, 16, 15, 10, 15, 17, 15, 17, 15, 10, 17, 17, 9,  9,  15, 9,  23, 17, 17,
                                 17, 17, 11, 15, 10, 17, 15, 21, 15, 15, 14, 11, 9,  11, 16};
constexpr int kDefaultTabs = 40;
// Font sizes above a million pixels are taken as a million: a character is
// then at most 2^21 pixels wide, so even a 2^31-character text sums to well
// within 64 bits.
constexpr int64_t kMaxFontSize = int64_t(1) << 20;

bool containsNoCase(std::string_view text, const char* word) {
  size_t n = std::strlen(word);
  for (size_t i = 0; i + n <= text.size(); i++)
    if (strncasecmp(text.data() + i, word, n) == 0) return true;
  return false;
}

// The face's text as a string! value, or false.
bool faceText(const Value& face, Value& text) {
  const Value* v = typedField(face, "text", Type::String);
  if (!v) return false;
  text = *v;
  return true;
}

int64_t limitedInteger(const Value* v, int64_t fallback) {
  return v && v->type == Type::Integer ? limitFaceNumber(v->u.i) : fallback;
}

}  // namespace

FaceFont faceFont(const Value& face) {
  FaceFont font;
  const Value* object = typedField(face, "font", Type::Object);
  if (!object) return font;
  int64_t size = limitedInteger(fieldOf(*object, "size"), 0);
  if (size > 0) font.size = std::min(size, kMaxFontSize);
  if (const Value* name = typedField(*object, "name", Type::String)) {
    std::string_view text = core::textOf(*name);
    font.fixedPitch = containsNoCase(text, "courier") || containsNoCase(text, "fixed") || containsNoCase(text, "mono");
  }
  return font;
}

int64_t charWidth(unsigned char c, const FaceFont& font) {
  int64_t s = font.size;
  if (font.fixedPitch) return (7 * s + 6) / 12;
  bool printable = c >= 32 && c <= 126;
  if (s < 20) return (s * (printable ? kSmallUnits[c - 32] : 6) + 6) / 12;
  return (s * (printable ? kLargeUnits[c - 32] : 14) + 12) / 24;
}

int64_t lineHeight(const FaceFont& font) {
  int64_t s = font.size;
  return s < 20 ? (14 * s + 6) / 12 : (27 * s + 12) / 24;
}

int64_t runWidth(std::string_view text, const FaceFont& font) {
  int64_t width = 0;
  for (size_t i = 0; i < text.size(); i++) {
    int64_t w = charWidth((unsigned char)text[i], font);
    width += i == 0 ? w : std::max<int64_t>(w - 2, 0);
  }
  return width;
}

void textOrigin(const Value& face, int64_t& x, int64_t& y) {
  x = y = 0;
  if (const Value* para = typedField(face, "para", Type::Object)) pairField(*para, "origin", x, y);
  if (const Value* font = typedField(face, "font", Type::Object)) {
    int64_t dx, dy;
    if (pairField(*font, "offset", dx, dy)) {
      x += dx;
      y += dy;
    }
  }
}

// size-text: widest line by height of all lines, with the para's tabs and,
// when wrapping, its wrap width. A wrap looks back to the last space (kept as
// the scan goes, so a long text without spaces costs one pass).
Value sizeText(const Value& face) {
  FaceFont font = faceFont(face);
  int64_t h = lineHeight(font);
  Value text;
  if (!faceText(face, text)) return core::makePair(0, h);
  int64_t tabs = kDefaultTabs, wrapWidth = -1;
  if (const Value* para = typedField(face, "para", Type::Object)) {
    tabs = limitedInteger(fieldOf(*para, "tabs"), kDefaultTabs);
    const Value* wrap = typedField(*para, "wrap?", Type::Logic);
    int64_t sx, sy;
    if (wrap && wrap->u.flag && pairField(face, "size", sx, sy) && sx > 8) {
      int64_t ox = 0, oy = 0, mx = 0, my = 0;
      pairField(*para, "origin", ox, oy);
      pairField(*para, "margin", mx, my);
      wrapWidth = std::max<int64_t>(16, sx - ox - mx);
    }
  }
  if (tabs <= 0) tabs = kDefaultTabs;

  std::string_view chars = core::textOf(text);
  int64_t x = 0, widest = 0, lines = 1;
  bool seenSpace = false;
  size_t lastSpace = 0;
  int64_t widthSinceSpace = 0;  // full widths of the characters after the last space
  for (size_t i = 0; i < chars.size(); i++) {
    unsigned char c = (unsigned char)chars[i];
    int64_t w = charWidth(c, font);
    if (c == '\n') {
      widest = std::max(widest, x);
      x = 0;
      lines++;
    } else if (c == '\t') {
      x = tabs * (x / tabs + 1);
    } else if (x <= 0) {
      x += std::max<int64_t>(w, 0);
    } else {
      int64_t narrow = std::max<int64_t>(w - 2, 0);
      if (wrapWidth >= 0 && x + narrow > wrapWidth) {
        bool between = seenSpace && i - lastSpace >= 2;
        widest = std::max(widest, between ? x - widthSinceSpace : x);
        x = narrow;
        lines++;
      } else {
        x += narrow;
      }
    }
    if (c == ' ') {
      seenSpace = true;
      lastSpace = i;
      widthSinceSpace = 0;
    } else {
      widthSinceSpace += w;
    }
  }
  return core::makePair(std::max(x, widest), h * lines);
}

Value caretToOffset(const Value& face, const Value& offset) {
  Value text;
  if (!faceText(face, text)) return core::makePair(0, 0);
  int64_t ox, oy;
  textOrigin(face, ox, oy);
  int64_t n;
  if (offset.type == Type::String && offset.u.series == text.u.series) n = (int64_t)offset.index - text.index;
  else if (offset.type == Type::Integer) n = offset.u.i < 1 ? 0 : offset.u.i - 1;
  else return core::makePair(ox, oy);
  std::string_view chars = core::textOf(text);
  n = std::clamp<int64_t>(n, 0, (int64_t)chars.size());
  FaceFont font = faceFont(face);
  int64_t lines = 0, x = 0;
  for (int64_t i = 0; i < n; i++) {
    if (chars[i] == '\n') {
      lines++;
      x = 0;
    } else {
      x += charWidth((unsigned char)chars[i], font);
    }
  }
  return core::makePair(x + ox, lines * lineHeight(font) + oy);
}

Value offsetToCaret(const Value& face, const Value& offset) {
  Value text;
  if (!faceText(face, text)) {
    const Value* v = fieldOf(face, "text");
    return v ? *v : core::makeNone();
  }
  int64_t ox, oy, px = 0, py = 0;
  textOrigin(face, ox, oy);
  if (offset.type == Type::Pair) {
    px = limitFaceNumber(offset.u.pair.x);
    py = limitFaceNumber(offset.u.pair.y);
  }
  FaceFont font = faceFont(face);
  int64_t line = std::max<int64_t>(py - oy, 0) / lineHeight(font);
  std::string_view chars = core::textOf(text);
  size_t c = 0;
  for (size_t i = 0, feeds = 0; i < chars.size() && (int64_t)feeds < line; i++)
    if (chars[i] == '\n') {
      feeds++;
      c = i + 1;
    }
  for (int64_t sum = 0; c < chars.size() && chars[c] != '\n'; c++) {
    int64_t w = charWidth((unsigned char)chars[c], font);
    if (px - ox < sum + w / 2) break;
    sum += w;
  }
  Value out = text;
  out.index = text.index + (int32_t)c;
  return out;
}

// textinfo: a line given as a string of the same series is the line that
// holds that string's position.
Value textInfo(const Value& face, const Value& lineInfo, const Value& line) {
  Value text;
  if (!faceText(face, text) || lineInfo.type != Type::Object) return core::makeNone();
  std::string_view chars = core::textOf(text);
  int64_t n = 0;
  if (line.type == Type::Integer) {
    n = line.u.i;
  } else if (line.type == Type::String && line.u.series == text.u.series) {
    int64_t at = std::clamp<int64_t>((int64_t)line.index - text.index, 0, (int64_t)chars.size());
    n = std::count(chars.begin(), chars.begin() + at, '\n');
  }
  size_t start = 0;
  int64_t feeds = 0;
  for (size_t i = 0; i < chars.size() && feeds < n; i++)
    if (chars[i] == '\n') {
      feeds++;
      start = i + 1;
    }
  size_t end = start;
  while (end < chars.size() && chars[end] != '\n') end++;
  FaceFont font = faceFont(face);
  int64_t width = 0;
  for (size_t i = start; i < end; i++) width += charWidth((unsigned char)chars[i], font);
  int64_t ox, oy;
  textOrigin(face, ox, oy);
  Value startValue = text;
  startValue.index = text.index + (int32_t)start;
  core::Context* info = lineInfo.u.context;
  core::putEntry(info, "start", startValue);
  core::putEntry(info, "num-chars", core::makeInteger(start < chars.size() ? (int64_t)(end - start) : 0));
  core::putEntry(info, "offset", core::makePair(ox, oy));
  core::putEntry(info, "size", core::makePair(width, lineHeight(font)));
  return core::makeNone();
}

}  // namespace image

// The software face renderer: paints a face and its panes into a new image
// with the rasteriser and the bitmap font, at most nine levels deep. It
// never consults the clip rectangle of an earlier draw: every fill here
// covers the whole image.
#include "image/face_render.h"
#include <algorithm>
#include <cmath>
#include "core/series.h"
#include "eval/eval.h"
#include "image/dialect.h"
#include "image/draw.h"
#include "image/face_fields.h"
#include "image/font.h"
#include "image/raster.h"

namespace image {
namespace {
using core::Type;

// Depth limit for the pane tree: the root face renders at depth 0, and paintPane renders sub-faces
// only while depth + 1 stays below 9, so depths 0 to 8 are painted.
constexpr int kMaxDepth = 9;
// Strength used when the item after a colorize tuple is neither an integer nor a decimal.
constexpr int kDefaultColorizeStrength = 128;

// The block a word refers to: in the word's own context, then the global one.
bool blockOfWord(const Value& word, Value& block) {
  const Value* v = eval::resolveWord(word);
  // When the word's own context gives no block, the word is looked up again by name in the global
  // context.
  if (!v || v->type != Type::Block) v = eval::globalValue(std::string(word.u.word.sym->view()).c_str());
  if (!v || v->type != Type::Block) return false;
  block = *v;
  return true;
}

int64_t clampedStrength(const Value& v) {
  if (v.type == Type::Integer) return std::clamp<int64_t>(v.u.i, 0, 255);
  // A NaN decimal (the only value unequal to itself) gives 0; otherwise the value is truncated and
  // clamped, so 12.9 gives 12 and 300.0 gives 255.
  if (v.type == Type::Decimal) return v.u.d != v.u.d ? 0 : (int64_t)std::clamp(std::trunc(v.u.d), 0.0, 255.0);
  return kDefaultColorizeStrength;
}

// Every `colorize tuple strength` of the effect block tints the image.
void colorize(ImageRecord* image, const Value& effect) {
  const Value* item = core::blockAt(effect);
  int32_t n = core::seriesRemaining(effect);
  // The bound i + 2 < n needs all three items, so a colorize among the last two items is ignored;
  // each match tints the pixels again, so repeated entries compound.
  for (int32_t i = 0; i + 2 < n; i++) {
    if (!isWordNamed(item[i], "colorize") || item[i + 1].type != Type::Tuple) continue;
    Colour tint = colourOf(item[i + 1]);
    int64_t v = clampedStrength(item[i + 2]);
    uint8_t* p = image->pixels();
    for (int64_t k = 0, count = image->pixelCount(); k < count; k++, p += 4) {
      // Linear blend toward the tint, with the transparency byte left alone: v = 128, pixel 0 and
      // tint 255 give 128 * 255 / 255 = 128.
      p[0] = (uint8_t)((p[0] * (255 - v) + tint.r * v) / 255);
      p[1] = (uint8_t)((p[1] * (255 - v) + tint.g * v) / 255);
      p[2] = (uint8_t)((p[2] * (255 - v) + tint.b * v) / 255);
    }
  }
}

void paintEdge(ImageRecord* image, const Value& face) {
  const Value* edge = typedField(face, "edge", Type::Object);
  if (!edge) return;
  const Value* colour = typedField(*edge, "color", Type::Tuple);
  int64_t sx, sy;
  // An edge is painted only with a colour tuple and a size pair with at least one positive side;
  // it is always one pixel wide, whatever the size.
  if (!colour || !pairField(*edge, "size", sx, sy) || (sx <= 0 && sy <= 0)) return;
  Target t = wholeImage(image);
  Colour c = colourOf(*colour);
  // Paints the top row and the t.bottom row, then the columns at 0 and t.right, giving a one-pixel
  // frame on the image border.
  fillSpan(t, 0, 0, t.right, c);
  fillSpan(t, t.bottom, 0, t.right, c);
  for (int64_t y = 0; y <= t.bottom; y++) {
    setPixel(t, 0, y, c);
    setPixel(t, t.right, y, c);
  }
}

// Text in the bitmap font, centred; a block draws each string on its own row.
void paintText(ImageRecord* image, const Value& face) {
  const Value* text = fieldOf(face, "text");
  if (!text || (text->type != Type::String && text->type != Type::Block)) return;
  int scale = 1;
  Colour colour{0, 0, 0};
  if (const Value* font = typedField(face, "font", Type::Object)) {
    const Value* size = fieldOf(*font, "size");
    int64_t s = 12;
    // The font size becomes a pixel scale of (s + 4) / 9, capped at 8: the default 12 gives 1 and
    // 24 gives 3; sizes below 5 keep scale 1.
    if (size && size->type == Type::Integer) s = limitFaceNumber(size->u.i);
    else if (size && size->type == Type::Decimal) s = size->u.d != size->u.d ? 0 : (int64_t)std::clamp(size->u.d, -1e9, 1e9);
    if (s >= 5) scale = (int)std::min<int64_t>((s + 4) / 9, 8);
    if (const Value* c = typedField(*font, "color", Type::Tuple)) colour = colourOf(*c);
  }
  scale = std::max(scale, 1);
  Target t = wholeImage(image);
  // Centres one glyph row of height 8 * scale; the rows of a block continue downward from there,
  // and tall text starts at 0.
  int64_t y = std::max<int64_t>(0, (image->height - 8 * scale) / 2);
  auto centred = [&](const Value& string, int64_t row) {
    std::string_view chars = core::textOf(string);
    int64_t width = (int64_t)chars.size() * kAdvance * scale;
    // Centres the string from its advance width: 5 characters at scale 1 are 30 pixels, so on a
    // 100-pixel image x is 35; wider text starts at 0.
    int64_t x = std::max<int64_t>(0, (image->width - width) / 2);
    drawBitmapText(t, x, row, chars, scale, colour);
  };
  if (text->type == Type::String) {
    centred(*text, y);
    return;
  }
  const Value* item = core::blockAt(*text);
  // y advances for every item, so non-string items leave blank rows.
  for (int32_t i = 0, n = core::seriesRemaining(*text); i < n; i++, y += kLineStep * scale)
    if (item[i].type == Type::String) centred(item[i], y);
}

// Declared ahead because paintPane and render call each other.
ImageRecord* render(const Value& face, int depth);

void paintPane(ImageRecord* image, const Value& face, int depth) {
  const Value* pane = fieldOf(face, "pane");
  if (!pane || depth + 1 >= kMaxDepth) return;
  auto paintSub = [&](const Value& sub) {
    if (sub.type != Type::Object) return;
    ImageRecord* subImage = render(sub, depth + 1);
    int64_t x = 0, y = 0;
    // A missing offset places the sub-image at 0x0.
    pairField(sub, "offset", x, y);
    blitImage(image, subImage, x, y, subImage->width, subImage->height);
  };
  if (pane->type == Type::Object) {
    paintSub(*pane);
  } else if (pane->type == Type::Block) {
    // Holds the block value so the loop keeps reading the same series.
    Value panes = *pane;  // the field may change while sub-faces render
    const Value* item = core::blockAt(panes);
    for (int32_t i = 0, n = core::seriesRemaining(panes); i < n; i++) paintSub(item[i]);
  }
}

ImageRecord* render(const Value& face, int depth) {
  const Value* picture = typedField(face, "image", Type::Image);
  // An image field without a record counts as absent.
  if (picture && !picture->u.image) picture = nullptr;
  int64_t width = 1, height = 1;
  // Sides of 0 or less take the picture's sides only when a size pair is present; without one the
  // image is 1x1, and any side still at 0 or less becomes 1 in makeImage.
  if (pairField(face, "size", width, height) && picture) {
    if (width <= 0) width = picture->u.image->width;
    if (height <= 0) height = picture->u.image->height;
  }
  ImageRecord* image = makeImage(width, height);
  // The image starts fully transparent; a colour fill with transparency 0 makes it opaque.
  setTransparency(image, 255);
  if (const Value* colour = typedField(face, "color", Type::Tuple)) {
    Colour c = colourOf(*colour);
    fillImage(image, c.r, c.g, c.b, 0);
  }
  const Value* effect = typedField(face, "effect", Type::Block);
  if (picture) {
    // The picture is copied into a transparent layer of the face's size first, so colorize tints
    // the copy and never the picture itself.
    ImageRecord* layer = makeImage(image->width, image->height);
    setTransparency(layer, 255);
    blitImage(layer, picture->u.image, 0, 0, image->width, image->height);
    if (effect) colorize(layer, *effect);
    blitImage(image, layer, 0, 0, image->width, image->height);
  }
  Value drawBlock;
  // Paint order sets what covers what: the draw layer, then the edge, then the text, then the
  // panes on top.
  if (faceDrawBlock(face, drawBlock)) drawCommands(image, drawBlock);
  paintEdge(image, face);
  paintText(image, face);
  paintPane(image, face, depth);
  return image;
}

}  // namespace

bool faceDrawBlock(const Value& face, Value& block) {
  const Value* effect = fieldOf(face, "effect");
  if (!effect) return false;
  if (effect->type == Type::Object) {
    const Value* draw = typedField(*effect, "draw", Type::Block);
    if (!draw) return false;
    block = *draw;
    return true;
  }
  if (effect->type != Type::Block || core::seriesRemaining(*effect) < 2) return false;
  const Value* item = core::blockAt(*effect);
  // Only the first `draw` word with an item after it decides the result; a non-block, non-word
  // item after it gives false without looking further.
  for (int32_t i = 0, n = core::seriesRemaining(*effect); i + 1 < n; i++) {
    if (!isWordNamed(item[i], "draw")) continue;
    const Value& next = item[i + 1];
    if (next.type == Type::Block) {
      block = next;
      return true;
    }
    if (next.type == Type::Word || next.type == Type::GetWord || next.type == Type::LitWord)
      return blockOfWord(next, block);
    return false;
  }
  return false;
}

// Renders from depth 0; a size beyond the image cap raises invalid-arg "image!" in makeImage.
Value renderFace(const Value& face) { return makeImageValue(render(face, 0)); }

}  // namespace image

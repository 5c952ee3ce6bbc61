// Reading a face's `font` object and turning it into a Pango font.
#include "view/font.h"
#include <cctype>
#include "core/series.h"

namespace view {

namespace {

// Only the word is lowercased, so "Bold" matches "bold" but the names given must be lower case.
bool sameWord(std::string_view word, const char* name) {
  std::string_view n(name);
  if (word.size() != n.size()) return false;
  for (size_t i = 0; i < n.size(); i++)
    if (std::tolower((unsigned char)word[i]) != (unsigned char)n[i]) return false;
  return true;
}

// Flags are only ever set, never cleared, so several words add up and unknown words change
// nothing.
void applyStyleWord(FontSpec& font, std::string_view word) {
  if (sameWord(word, "bold")) font.bold = true;
  if (sameWord(word, "italic")) font.italic = true;
  if (sameWord(word, "underline")) font.underline = true;
}

}  // namespace

// Each field is read on its own: a missing or wrongly typed field keeps its default while the
// others still apply.
FontSpec fontOf(const Value& face) {
  FontSpec font;
  Value* object = faceField(face, "font");
  if (!object || object->type != Type::Object) return font;
  const Value& f = *object;
  Value name;
  if (fieldOfType(f, "name", Type::String, name)) font.name = std::string(core::textOf(name));
  int64_t size;
  // A size below 6, such as 4 or a negative one, becomes 6.
  if (intField(f, "size", size)) font.size = size < 6 ? 6 : (int)size;
  if (Value* style = faceField(f, "style")) {
    if (style->type == Type::Word) applyStyleWord(font, wordSpelling(*style));
    // Block cells are read from the block's current position; a cell that is not a word has an
    // empty spelling and matches no style.
    if (style->type == Type::Block) {
      const Value* cell = core::blockAt(*style);
      for (int32_t i = 0, n = core::seriesRemaining(*style); i < n; i++) applyStyleWord(font, wordSpelling(cell[i]));
    }
  }
  // A missing or non-tuple color leaves the default black.
  tupleField(f, "color", font.color);
  if (Value* align = faceField(f, "align"); align && align->type == Type::Word) {
    if (sameWord(wordSpelling(*align), "center")) font.align = Align::Center;
    if (sameWord(wordSpelling(*align), "right")) font.align = Align::Right;
  }
  if (Value* valign = faceField(f, "valign"); valign && valign->type == Type::Word) {
    if (sameWord(wordSpelling(*valign), "middle")) font.valign = VAlign::Middle;
    if (sameWord(wordSpelling(*valign), "bottom")) font.valign = VAlign::Bottom;
  }
  pairField(f, "shadow", font.shadowX, font.shadowY);
  return font;
}

// Only the family, pixel size, weight and slant are carried over; underline, color, alignment and
// shadow are left to the caller.
PangoFontDescription* pangoFontOf(const FontSpec& font) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, font.name.c_str());
  pango_font_description_set_absolute_size(d, font.size * PANGO_SCALE);
  pango_font_description_set_weight(d, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

}  // namespace view

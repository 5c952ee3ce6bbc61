// Text natives: trim, split, join, replace, uppercase, lowercase and the
// as-string/as-binary views. Text is bytes; none of these natives changes its
// argument: each builds a new series (the views share theirs).
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include "core/error.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "natives/compare.h"
#include "natives/series.h"
#include "text/mold.h"

namespace natives {
using core::Type;

namespace {

constexpr int kByteValues = 256;

bool isBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isIndent(uint8_t c) { return c == ' ' || c == '\t'; }

// The text without the blanks at its head and/or tail.
std::string_view stripBlanks(std::string_view t, bool head, bool tail) {
  size_t from = 0, to = t.size();
  if (head)
    while (from < to && isBlank((uint8_t)t[from])) from++;
  if (tail)
    while (to > from && isBlank((uint8_t)t[to - 1])) to--;
  return t.substr(from, to - from);
}

// trim/all and trim/with: every blank, and every character of `extra`, goes.
std::string dropCharacters(std::string_view t, const Value* extra) {
  bool drop[kByteValues] = {};
  for (uint8_t c : std::string_view(" \t\r\n")) drop[c] = true;
  if (extra) {
    if (extra->type == Type::Char) drop[extra->u.bytes[0]] = true;
    else if (core::isAnyString(extra->type))
      for (char c : core::textOf(*extra)) drop[(uint8_t)c] = true;
    else core::raiseExpectArg("trim", "str", "string! char!");
  }
  std::string out;
  out.reserve(t.size());
  for (char c : t)
    if (!drop[(uint8_t)c]) out += c;
  return out;
}

// trim/auto: leading lines of only spaces, tabs and carriage returns go; every
// other line loses up to as much indentation as the first one left has.
std::string dropIndentation(std::string_view t) {
  size_t start = 0, i = 0;
  for (; i < t.size(); i++) {
    uint8_t c = (uint8_t)t[i];
    if (c == '\n') start = i + 1;
    else if (!isIndent(c) && c != '\r') break;
  }
  if (i == t.size()) start = t.size();  // nothing but blank lines
  size_t indent = 0;
  while (start + indent < t.size() && isIndent((uint8_t)t[start + indent])) indent++;
  std::string out;
  out.reserve(t.size() - start);
  for (i = start; i < t.size();) {
    size_t skipped = 0;
    while (skipped < indent && i < t.size() && isIndent((uint8_t)t[i])) i++, skipped++;
    size_t eol = t.find('\n', i);
    size_t next = eol == std::string_view::npos ? t.size() : eol + 1;
    out.append(t.substr(i, next - i));
    i = next;
  }
  return out;
}

// trim/lines: blanks go from both ends and every inner run of them, line
// breaks included, becomes one space.
std::string joinLines(std::string_view t) {
  t = stripBlanks(t, true, true);
  std::string out;
  out.reserve(t.size());
  bool inRun = false;
  for (char c : t) {
    if (isBlank((uint8_t)c)) {
      if (!inRun) out += ' ';
      inRun = true;
    } else {
      out += c;
      inRun = false;
    }
  }
  return out;
}

// trim: a new text of the same datatype from the position to the tail, with
// blanks removed as the refinements say; a value that is not text is
// returned unchanged.
void nTrim(Value& out, Value* args, int count) {
  const Value& v = args[0];
  out = v;
  if (!core::isAnyString(v.type)) return;
  std::string_view t = core::textOf(v);
  int slot = 0;
  std::string trimmed;
  if (eval::hasRefinement(args, count, "with", &slot)) trimmed = dropCharacters(t, &args[slot]);
  else if (eval::hasRefinement(args, count, "all")) trimmed = dropCharacters(t, nullptr);
  else if (eval::hasRefinement(args, count, "auto")) trimmed = dropIndentation(t);
  else if (eval::hasRefinement(args, count, "lines")) trimmed = joinLines(t);
  else {
    bool head = eval::hasRefinement(args, count, "head");
    bool tail = eval::hasRefinement(args, count, "tail");
    trimmed = stripBlanks(t, head || !tail, tail || !head);
  }
  out = core::makeString(trimmed, v.type);
}

// split: a block of the pieces of the text between delimiters (a char, the
// first character of a text, or a space), the last piece always included;
// an empty block for anything but text.
void nSplit(Value& out, Value* args, int) {
  const Value& v = args[0];
  const Value& d = args[1];
  out = core::makeBlock();
  if (!core::isAnyString(v.type)) return;
  char delimiter = ' ';
  if (d.type == Type::Char) delimiter = (char)d.u.bytes[0];
  else if (core::isAnyString(d.type) && core::seriesRemaining(d) > 0) delimiter = core::textOf(d)[0];
  std::string_view t = core::textOf(v);
  for (;;) {
    size_t at = t.find(delimiter);
    core::appendCell(out.u.series, core::makeString(t.substr(0, at), v.type));
    if (at == std::string_view::npos) return;
    t.remove_prefix(at + 1);
  }
}

// join: the formed texts of a block's values from its head, run together;
// an empty string for anything else.
void nJoin(Value& out, Value* args, int) {
  out = core::makeString("");
  const Value& b = args[0];
  if (b.type != Type::Block) return;
  const core::Series* s = b.u.series;
  for (int32_t i = 0; i < s->length; i++) text::writeValue(out.u.series, s->cells()[i], text::MoldMode::Form);
}

// replace: a new block of a block's values from its head with every value
// equal to `search` replaced by `replacement`; anything else unchanged.
void nReplace(Value& out, Value* args, int) {
  const Value& b = args[0];
  out = b;
  if (b.type != Type::Block) return;
  const core::Series* s = b.u.series;
  out = core::makeBlock(s->length);
  for (int32_t i = 0; i < s->length; i++) {
    const Value& v = s->cells()[i];
    core::appendCell(out.u.series, valuesEqual(v, args[1]) ? args[2] : v);
  }
}

// uppercase, lowercase: a char converted, or a new text of the same datatype
// from the position to the tail whose first characters (all, or /part many)
// are converted; anything else unchanged.
void changeCase(Value& out, Value* args, int count, int (*convert)(int), const char* native) {
  const Value& v = args[0];
  out = v;
  if (v.type == Type::Char) {
    out = core::makeChar((uint8_t)convert(v.u.bytes[0]));
    return;
  }
  if (!core::isAnyString(v.type)) return;
  std::string t(core::textOf(v));
  size_t n = t.size();
  int slot = 0;
  if (eval::hasRefinement(args, count, "part", &slot))
    n = (size_t)std::min<int64_t>((int64_t)n, rangeCount(v, args[slot], native));
  for (size_t i = 0; i < n; i++) t[i] = (char)convert((uint8_t)t[i]);
  out = core::makeString(t, v.type);
}

int toUpper(int c) { return std::toupper(c); }
int toLower(int c) { return std::tolower(c); }
void nUppercase(Value& out, Value* args, int count) { changeCase(out, args, count, toUpper, "uppercase"); }
void nLowercase(Value& out, Value* args, int count) { changeCase(out, args, count, toLower, "lowercase"); }

// as-string, as-binary: the same series seen as the other kind, at its head.
void viewAs(Value& out, const Value& v, Type from, Type to) {
  out = v;
  if (v.type == from) out = core::makeSeriesValue(to, v.u.series, 0);
}
void nAsString(Value& out, Value* args, int) { viewAs(out, args[0], Type::Binary, Type::String); }
void nAsBinary(Value& out, Value* args, int) { viewAs(out, args[0], Type::String, Type::Binary); }

const eval::NativeImpl kTextNatives[] = {
    {"trim", nTrim},           {"split", nSplit},         {"join", nJoin},
    {"replace", nReplace},     {"uppercase", nUppercase}, {"lowercase", nLowercase},
    {"as-string", nAsString},  {"as-binary", nAsBinary},
};
NATIVE_LIST(kTextNatives);

}  // namespace
}  // namespace natives

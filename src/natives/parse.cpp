// The `parse` native: chooses between matching a rules block and splitting
// text at a delimiter (/all with a char or string rule), and forms the result.
#include <string_view>
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "natives/compare.h"
#include "natives/parse_match.h"

namespace natives {
using core::Type;
using core::Value;

namespace {

bool isDelimiter(Type t) { return t == Type::Char || core::isAnyString(t) || t == Type::Binary; }

// Text input: a new string for each piece between delimiters (matched
// exactly), the piece after the last one always included.
Value splitText(const Value& input, std::string_view delimiter) {
  Value out = core::makeBlock();
  std::string_view text = core::textOf(input);
  size_t from = 0;
  for (size_t at = text.find(delimiter); at != std::string_view::npos; at = text.find(delimiter, from)) {
    core::appendCell(out.u.series, core::makeString(text.substr(from, at - from)));
    from = at + delimiter.size();
  }
  core::appendCell(out.u.series, core::makeString(text.substr(from)));
  return out;
}

// Block input: a new block for each run of values between values strictly
// equal to the delimiter.
Value splitBlock(const Value& input, const Value& delimiter) {
  Value out = core::makeBlock();
  const Value* cells = core::blockAt(input);
  int32_t n = core::seriesRemaining(input);
  int32_t from = 0;
  for (int32_t at = 0; at <= n; at++) {
    if (at < n && !valuesStrictEqual(cells[at], delimiter)) continue;
    Value piece = core::makeBlock(at - from + 1);
    for (int32_t k = from; k < at; k++) core::appendCell(piece.u.series, cells[k]);
    core::appendCell(out.u.series, piece);
    from = at + 1;
  }
  return out;
}

// Split mode; an empty delimiter gives a block holding the input itself.
Value splitInput(const Value& input, const Value& delimiter) {
  char one = (char)delimiter.u.bytes[0];
  std::string_view bytes = delimiter.type == Type::Char ? std::string_view(&one, 1) : core::textOf(delimiter);
  if (bytes.empty()) {
    Value out = core::makeBlock();
    core::appendCell(out.u.series, input);
    return out;
  }
  return input.type == Type::Block ? splitBlock(input, delimiter) : splitText(input, bytes);
}

// parse input rules /all /case: logic for a rules block, a block of pieces
// in split mode, false for any other rules or input.
void nParse(Value& out, Value* args, int count) {
  const Value& input = args[0];
  const Value& rules = args[1];
  bool all = eval::hasRefinement(args, count, "all");
  bool caseSensitive = eval::hasRefinement(args, count, "case");
  out = core::makeLogic(false);
  if (!isParseInput(input.type)) return;
  if (all && isDelimiter(rules.type)) {
    out = splitInput(input, rules);
    return;
  }
  if (rules.type != Type::Block) return;
  try {
    out = core::makeLogic(parseMatches(input, rules, all, caseSensitive));
  } catch (const ParseStopped&) {
    out = core::makeNone();  // a paren broke out: the signal decides what happens next
  }
}

const eval::NativeImpl kParseNatives[] = {{"parse", nParse}};
NATIVE_LIST(kParseNatives);

}  // namespace
}  // namespace natives

// "** In:" and "** Code:" lines built from the trail an error left.
#include "main/error_report.h"
#include <cstdio>
#include <string>
#include "core/error.h"
#include "core/error_trail.h"
#include "text/line_table.h"
#include "text/mold.h"

namespace console {
using namespace core;

namespace {

constexpr size_t kCodeWidth = 100;  // longer code is cut, ending in "..."

// The trail entry to show: the innermost expression written in a script or
// typed by the user (library code is named in the chain instead), else the
// innermost one.
const TrailBlock* chooseBlock(text::SourceLine& line, bool& hasLine) {
  const ErrorTrail& t = gErrorTrail;
  for (int32_t i = 0; i < t.blockCount; i++)
    if (text::findSourceLine(t.blocks[i].series, t.blocks[i].start, line)) {
      hasLine = true;
      return &t.blocks[i];
    }
  hasLine = false;
  return t.blockCount > 0 ? &t.blocks[0] : nullptr;
}

std::string functionChain() {
  const ErrorTrail& t = gErrorTrail;
  std::string chain;
  for (int32_t i = 0; i < t.functionCount; i++) {
    if (i) chain += " <- ";
    chain += t.functions[i] ? t.functions[i]->text : "(function)";
  }
  if (t.functionsPassed > t.functionCount)
    chain += " <- ... (" + std::to_string(t.functionsPassed - t.functionCount) + " more)";
  return chain;
}

// Appends text with line breaks and tabs as spaces; false once `out` is
// longer than the code width (the rest is not needed).
bool appendFlat(std::string& out, const std::string& text) {
  for (char c : text) out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  return out.size() <= kCodeWidth;
}

// The cells the failing expression had taken, molded on one line, with "..."
// where the block goes on before or after them.
std::string codeText(const TrailBlock& b) {
  const Series* s = b.series;
  int32_t from = b.start < 0 ? 0 : b.start;
  int32_t to = b.at > s->length ? s->length : b.at;
  if (to <= from) to = from + 1 > s->length ? s->length : from + 1;
  std::string out = from > 0 ? "... " : "";
  for (int32_t i = from; i < to; i++) {
    std::string m;
    try {
      m = text::moldText(s->cells()[i]);
    } catch (const ScriptError&) {
      m = "?";  // too deep to mold
    }
    if (i > from) out += ' ';
    if (!appendFlat(out, m)) break;
  }
  if (to < s->length) out += " ...";
  if (out.size() > kCodeWidth) out = out.substr(0, kCodeWidth - 3) + "...";
  return out;
}

}  // namespace

void printErrorWhere(ErrorWhere where) {
  if (where == ErrorWhere::Nothing) return;
  text::SourceLine line{};
  bool hasLine;
  const TrailBlock* chosen = chooseBlock(line, hasLine);
  std::string in = functionChain();
  if (where == ErrorWhere::WithFile && hasLine && line.name) {
    std::string file = std::string(line.name) + ", line " + std::to_string(line.line);
    in = in.empty() ? file : in + " (" + file + ")";
  }
  if (!in.empty()) std::fprintf(stderr, "** In: %s\n", in.c_str());
  if (chosen) {
    const TrailBlock block = *chosen;  // molding may raise, which clears the trail
    std::fprintf(stderr, "** Code: %s\n", codeText(block).c_str());
  }
  std::fflush(stderr);
}

}  // namespace console

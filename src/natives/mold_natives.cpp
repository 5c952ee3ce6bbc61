// The natives that write values as text: mold, form, reform and rejoin.
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "text/mold.h"

namespace natives {
using core::Type;
using core::Value;
using text::MoldMode;

namespace {

// mold value /only /all: /only takes the brackets off a molded block or
// paren; /all writes what `load` gives back equal (see MoldMode::MoldAll).
void nMold(Value& out, Value* args, int count) {
  out = text::moldToString(args[0], eval::hasRefinement(args, count, "all") ? MoldMode::MoldAll : MoldMode::Mold);
  bool bracketed = args[0].type == Type::Block || args[0].type == Type::Paren;
  core::Series* s = out.u.series;
  if (bracketed && s->length > 1 && eval::hasRefinement(args, count, "only")) {
    core::removeElements(s, s->length - 1, 1);
    core::removeElements(s, 0, 1);
  }
}

void nForm(Value& out, Value* args, int) { out = text::moldToString(args[0], MoldMode::Form); }

// The formed values of a block, from the head of its series and unevaluated,
// joined by sep; any other value is formed alone.
Value joinFormed(const Value& v, std::string_view sep) {
  core::Series* out = core::createSeries(core::ElemKind::Text, 32);
  if (!core::isBlockType(v.type)) {
    text::writeValue(out, v, MoldMode::Form);
  } else {
    const core::Series* s = v.u.series;
    for (int32_t i = 0; i < s->length; i++) {
      if (i) core::appendText(out, sep);
      text::writeValue(out, s->cells()[i], MoldMode::Form);
    }
  }
  return core::makeSeriesValue(Type::String, out);
}

void nReform(Value& out, Value* args, int) { out = joinFormed(args[0], " "); }
void nRejoin(Value& out, Value* args, int) { out = joinFormed(args[0], ""); }

const eval::NativeImpl kMoldNatives[] = {
    {"mold", nMold},
    {"form", nForm},
    {"reform", nReform},
    {"rejoin", nRejoin},
};
NATIVE_LIST(kMoldNatives);

}  // namespace
}  // namespace natives

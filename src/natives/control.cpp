// Conditionals and block-level evaluation: if, either, unless, case, switch,
// do, reduce, compose, all, any, comment, collect, keep and the obsolete
// else. Every block run as code starts at the head of its series.
#include <algorithm>
#include <string_view>
#include "core/gc.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "host/path_resolve.h"
#include "host/script_io.h"
#include "natives/compare.h"
#include "natives/control.h"
#include "text/scan.h"
#include "text/scan_chars.h"

namespace natives {
namespace {
using namespace core;
using eval::doBlock;
using eval::gEval;

// A branch of case or switch: a block or paren runs as code; any other value
// is evaluated simply (a word gives its value without a call).
Value runBranch(const Value& branch) {
  return branch.type == Type::Block ? doBlock(branch) : eval::evalSingle(branch);
}

// if condition then-block: none when the condition is false. /else is
// accepted and has no effect.
void nIf(Value& out, Value* args, int) {
  requireBlock(args[1], "if", "then-block");
  out = isTrue(args[0]) ? doBlock(args[1]) : makeNone();
}

void nUnless(Value& out, Value* args, int) {
  requireBlock(args[1], "unless", "block");
  out = isTrue(args[0]) ? makeNone() : doBlock(args[1]);
}

void nEither(Value& out, Value* args, int) {
  requireBlock(args[1], "either", "true-block");
  requireBlock(args[2], "either", "false-block");
  out = doBlock(isTrue(args[0]) ? args[1] : args[2]);
}

// case block /all: pairs of condition expression and branch value. Without
// /all the first true condition's branch gives the result; with it, the
// last one does. A true condition with no branch after it is the result
// itself. Anything but a block gives none.
void nCase(Value& out, Value* args, int count) {
  const bool all = eval::hasRefinement(args, count, "all");
  const Value block = args[0];
  out = makeNone();
  if (block.type != Type::Block) return;
  const Series* s = block.u.series;
  int32_t pos = 0;
  while (pos < s->length && gEval.exitSignal == eval::kExitNone) {
    Value result = eval::evalExpression(block, pos);
    if (pos < s->length) {
      const Value branch = s->cells()[pos++];
      if (!isTrue(result)) continue;
      result = runBranch(branch);
    } else if (!isTrue(result)) {
      return;
    }
    out = result;
    if (!all) return;
  }
}

// Equal spellings, ignoring ASCII letter case.
bool sameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return text::lowerAscii((uint8_t)x) == text::lowerAscii((uint8_t)y); });
}

// A word names a datatype when its spelling is the datatype's name, with or
// without the final "!", ignoring letter case.
bool wordNamesType(const Value& word, const Value& datatype) {
  std::string_view name = typeName(datatype.u.code);
  std::string_view spelling = word.u.word.sym->view();
  return sameLetters(spelling, name) || (name.ends_with('!') && sameLetters(spelling, name.substr(0, name.size() - 1)));
}

bool isPlainWordKind(Type t) { return t >= Type::Word && t <= Type::LitWord; }

// The datatype a case value stands for: a datatype itself, or a word! that
// refers to one (case blocks are not evaluated, so `integer!` arrives as a
// word). False for anything else.
bool caseDatatype(const Value& c, Value& datatype) {
  if (c.type == Type::Datatype) {
    datatype = c;
    return true;
  }
  if (c.type != Type::Word) return false;
  const Value* found = eval::resolveWord(c);
  if (!found || found->type != Type::Datatype) return false;
  datatype = *found;
  return true;
}

// Whether a case value of switch matches the switch value: equal?, or a
// word and a datatype that name each other.
bool switchMatches(const Value& c, const Value& value) {
  if (valuesEqual(c, value)) return true;
  Value datatype;
  if (isPlainWordKind(value.type) && caseDatatype(c, datatype)) return wordNamesType(value, datatype);
  if (value.type == Type::Datatype && isPlainWordKind(c.type)) return wordNamesType(c, value);
  return false;
}

// switch value cases /default default-case: the first block or paren after
// a matching case value runs. /all is accepted and has no effect.
void nSwitch(Value& out, Value* args, int count) {
  int defaultSlot = 0;
  const bool hasDefault = eval::hasRefinement(args, count, "default", &defaultSlot);
  const Value fallback = hasDefault ? args[defaultSlot] : makeNone();
  const Value value = args[0], cases = args[1];
  out = makeNone();
  if (cases.type != Type::Block) return;
  const Series* s = cases.u.series;
  bool matched = false;
  for (int32_t i = 0; i < s->length; i++) {
    const Value c = s->cells()[i];
    if (c.type == Type::Block || c.type == Type::Paren) {
      if (matched) {
        out = doBlock(c);
        return;
      }
    } else if (!matched) {
      matched = switchMatches(c, value);
    }
  }
  if (hasDefault) out = runBranch(fallback);
}

// A function called with no arguments: its parameters unset, refinements off.
Value callWithoutArguments(const Value& fn) {
  const eval::FunctionRecord* f = fn.u.func;
  GcVector<Value> frame((size_t)std::max(f->frameSize, 1));  // all none
  for (int i = 0; i < f->paramCount; i++) frame[i] = makeUnset();
  return eval::callFunction(fn, frame.data(), std::min(f->frameSize, eval::kMaxFrame));
}

// do value: runs a block or paren, the script in a string or a file, or a
// function without arguments; any other value is its own result. /args and
// /next are accepted and have no effect.
void nDo(Value& out, Value* args, int) {
  const Value v = args[0];
  switch (v.type) {
    case Type::Block:
    case Type::Paren:
      out = doBlock(v);
      return;
    case Type::String:
      out = doBlock(text::scanCode(textOf(v)));
      return;
    case Type::File:
      out = doBlock(host::loadScriptFile(host::resolveLocalPath(v), nullptr, text::SourceKind::Loaded));
      return;
    case Type::Function:
    case Type::Native:
    case Type::Routine:
      out = callWithoutArguments(v);
      return;
    default:
      out = v;
  }
}

// reduce value: a new block of the results from the value's own position;
// any other value is returned unchanged. /only is accepted, no effect.
void nReduce(Value& out, Value* args, int) { out = eval::reduceBlock(args[0]); }

// A new block from the head of block: each paren is replaced by its result
// (a block holding exactly one value gives that value, unless `only`),
// nested blocks are composed too when `deep`.
Value composeBlock(const Value& block, bool deep, bool only) {
  eval::DepthGuard guard;  // a block that holds itself recurses without end
  const Series* s = block.u.series;
  Value out = makeBlock(s->length + 1);
  for (int32_t i = 0; i < s->length; i++) {
    const Value v = s->cells()[i];
    if (v.type == Type::Paren) {
      Value r = doBlock(v);
      if (!only && r.type == Type::Block && r.u.series->length == 1) r = r.u.series->cells()[0];
      appendCell(out.u.series, r);
    } else if (deep && v.type == Type::Block) {
      appendCell(out.u.series, composeBlock(v, deep, only));
    } else {
      appendCell(out.u.series, v);
    }
  }
  return out;
}

void nCompose(Value& out, Value* args, int count) {
  requireBlock(args[0], "compose", "value");
  out = composeBlock(args[0], eval::hasRefinement(args, count, "deep"), eval::hasRefinement(args, count, "only"));
}

// all block: the last value, or none at the first false one (and for an
// empty block). any block: the first true value, else none. Anything but a
// block or paren is returned unchanged by both.
template <bool StopWhenTrue>
void allOrAny(Value& out, Value* args, int) {
  const Value block = args[0];
  if (block.type != Type::Block && block.type != Type::Paren) {
    out = block;
    return;
  }
  Value last = makeNone();
  int32_t pos = 0;
  while (pos < block.u.series->length && gEval.exitSignal == eval::kExitNone) {
    Value v = eval::evalExpression(block, pos);
    if (isTrue(v) == StopWhenTrue) {
      out = StopWhenTrue ? v : makeNone();
      return;
    }
    last = v;
  }
  out = StopWhenTrue ? makeNone() : last;
}

void nComment(Value& out, Value*, int) { out = makeNone(); }

// The block `keep` appends to while a `collect` runs. Static storage is
// scanned by the collector.
struct CollectTarget {
  Value block;
  bool active;
};
CollectTarget gCollect;

// collect body: the block of what `keep` appended while body ran. Collects
// nest; the outer target comes back however the body ends. /into and /only
// are accepted and have no effect.
void nCollect(Value& out, Value* args, int) {
  requireBlock(args[0], "collect", "body");
  struct RestoreTarget {
    const CollectTarget saved = gCollect;
    ~RestoreTarget() { gCollect = saved; }
  } restore;
  gCollect = {makeBlock(), true};
  doBlock(args[0]);
  out = gCollect.block;
}

// keep value: appended as one value when a collect runs; returned always.
void nKeep(Value& out, Value* args, int) {
  if (gCollect.active) appendCell(gCollect.block.u.series, args[0]);
  out = args[0];
}

// else: its first argument as received, none without one.
void nElse(Value& out, Value* args, int count) { out = count >= 1 ? args[0] : makeNone(); }

const eval::NativeImpl kControlNatives[] = {
    {"if", nIf},           {"unless", nUnless}, {"either", nEither},   {"case", nCase},
    {"switch", nSwitch},   {"do", nDo},         {"reduce", nReduce},   {"compose", nCompose},
    {"all", allOrAny<false>},         {"any", allOrAny<true>},       {"comment", nComment}, {"collect", nCollect},
    {"keep", nKeep},       {"else", nElse},
};
NATIVE_LIST(kControlNatives);

}  // namespace
}  // namespace natives

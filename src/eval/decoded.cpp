// Decoded blocks: building the expression tree of a block and running it.
//
// A run keeps the ordinary evaluator's state at every step: a position in
// the block and the values gathered so far. Each part of the tree records
// where it ended when it was decoded; when a part ends elsewhere (a word now
// names a function of another arity, a path called a function, ...) or the
// block's cells changed (its series dropped this form), the enclosing part
// hands its state to the evaluator step that carries on from there.
#include "eval/decoded.h"
#include "core/context.h"
#include "core/error_trail.h"
#include "core/gc.h"
#include "eval/eval.h"
#include "eval/eval_steps.h"
#include "eval/function.h"
#include "eval/path.h"
#include "eval/registry.h"
#include "eval/user_call.h"

namespace eval {
using namespace core;

namespace {

constexpr int32_t kMaxDecodedCells = 2048;  // longer blocks are run as they are
constexpr int kMaxDecodeDepth = 64;         // nesting of calls in one expression
constexpr int kDecodeBudget = 4096;         // operands decoded for one block and the blocks inside it

// Where a word was last found: right while no context has changed shape
// and the search starts from the same context.
struct Site {
  uint64_t epoch;
  Context* start;
  Value* slot;
};

// The search itself goes through the word cell's own slot cache, as the
// evaluator's does, so it stays cheap where contexts change shape often
// (a loop making objects).
[[gnu::noinline]] Value* refillSite(Site& site, Context* start, Value& word) {
  noteCachedChain(start);
  Value* slot = chainEntryForCell(start, word);
  site = Site{gShapeEpoch, start, slot};
  return slot;
}

[[gnu::always_inline]] inline Value* findFrom(Site& site, Context* start, Value& word) {
  if (site.epoch == gShapeEpoch && site.start == start) [[likely]]
    return site.slot;
  return refillSite(site, start, word);
}

// The value cell of a word by the evaluator's rule: a bound word through its
// binding's chain, an unbound one through the current chain (and the
// callers of library functions that run their caller's code).
[[gnu::always_inline]] inline Value* wordValue(Site& site, Value& word) {
  if (Context* binding = word.u.word.binding) {
    // A bound word's site is only ever filled from its binding.
    if (site.epoch == gShapeEpoch) [[likely]]
      return site.slot;
    return refillSite(site, binding, word);
  }
  Value* slot = findFrom(site, gEval.current, word);
  return slot ? slot : resolveWord(word);
}

// What an operator word names now: looked up through the current chain.
[[gnu::always_inline]] inline Value* operatorValue(Site& site, Value& word) { return findFrom(site, gEval.current, word); }

[[gnu::always_inline]] inline bool isInfixNative(const Value* v) { return v && v->type == Type::Native && v->u.func->isInfix; }

// FieldPath: a path of two words, read like a word when its head names an
// object whose field holds no function.
enum class OperandKind : uint8_t { Constant, Word, Paren, Call, SetWord, SetPath, Path, FieldPath, GetPath, GetWord, LitWord, Other };

// Calls of the conditional natives whose branches are written-out blocks:
// the branch chosen is run here, as the native would run it.
enum class Conditional : uint8_t { None, If, Unless, Either };

struct Expression;

// The forms of expression run without the general loop: a constant or a
// word alone; one operator between two of those; a call alone. None of them
// is followed by a word that could name an operator.
enum class Shape : uint8_t { General, Simple, Binary, Call };

// One value of an expression (eval-next's unit).
struct Operand {
  OperandKind kind;
  int32_t pos;   // its first cell
  int32_t end;   // after its last cell when decoded; -1 when that depends on the run
  Value cell;    // the cell at pos (a constant's value; the word, paren or path)
  Site site;     // Word, Call: where the word was found; FieldPath, SetPath: the path's head word
  // Call: the function the word named, and the arguments decoded (the rest,
  // if any, are gathered by the evaluator).
  FunctionRecord* function;
  Type functionType;
  int32_t argCount;
  Expression* args;  // Call: its arguments; SetWord, SetPath: the value stored
  // Paren: the decoded form of its series when this was decoded (used while
  // the series still has it); a conditional's branches: theirs. FieldPath
  // and a set-path of two words: the decoded form of the path's cells, kept
  // while they stay as they were (the head word's site is right only then).
  const struct DecodedBlock* inner;
  const struct DecodedBlock* otherInner;
  Conditional conditional;
  // Call: every argument is decoded and no refinement follows them, so the
  // call needs nothing from the evaluator; `ownBody`: it is also a call of
  // a user function that runs its own body (one that forwards its frame to
  // a native does not).
  bool complete;
  bool ownBody;
  // Paren: its inner form is one operator between two simple operands.
  bool binaryInner;
};

struct OperatorStep {
  Value* word;  // a copy of the operator's word cell (its slot cache serves refills)
  FunctionRecord* op;  // the infix native the word named when decoded
  Site site;
  Operand* right;
};

// An expression: an operand, then operators.
struct Expression {
  Operand* first;
  OperatorStep* steps;
  int32_t stepCount;
  int32_t end;  // as for Operand
  Shape shape;
  // A copy of the word after the expression that named no operator when
  // decoded, or null; it is looked up again, since it may name one now.
  Value* following;
  Site followingSite;
};

struct DecodedBlock {
  int32_t count;
  Expression* expressions;
};

template <class T>
T* gcArray(size_t n) {
  return static_cast<T*>(gcAlloc(sizeof(T) * (n ? n : 1)));
}

// ---- Decoding ------------------------------------------------------------

const DecodedBlock* decodeSeries(Series* s, int depth, int& budget);

struct Decoder {
  const Value* cells;
  int32_t length;
  int depth;
  int& budget;  // blocks inside are decoded while it lasts (the rest when they run)

  // The decoded form of a block inside this one, or null.
  const DecodedBlock* inner(Series* s) {
    if (depth >= kMaxDecodeDepth || budget <= 0) return nullptr;
    return decodeSeries(s, depth + 1, budget);
  }

  Operand* constant(int32_t pos, const Value& v, int32_t end) {
    budget--;
    Operand* o = gcNew<Operand>();
    o->kind = OperandKind::Constant;
    o->pos = pos;
    o->end = end;
    o->cell = v;
    return o;
  }

  Operand* operand(int32_t pos) {
    // eval-next past the end gives unset and stays there.
    if (pos >= length) return constant(pos, makeUnset(), pos);
    const Value& c = cells[pos];
    Operand* o = constant(pos, c, pos + 1);
    switch (c.type) {
      case Type::Word: {
        Value* v = wordValue(o->site, o->cell);
        if (!v) {
          o->kind = OperandKind::Other;
          o->end = -1;
        } else if (isFunctionType(v->type)) {
          call(o, *v);
        } else {
          o->kind = OperandKind::Word;
        }
        return o;
      }
      case Type::Paren:
        o->kind = OperandKind::Paren;
        o->inner = inner(c.u.series);
        o->binaryInner = o->inner && o->inner->count == 1 && o->inner->expressions[0].shape == Shape::Binary;
        return o;
      case Type::SetWord:
      case Type::SetPath:
        o->args = nested(pos + 1, 1);
        o->kind = !o->args ? OperandKind::Other : c.type == Type::SetWord ? OperandKind::SetWord : OperandKind::SetPath;
        o->end = o->args ? o->args->end : -1;
        if (c.type == Type::SetPath) o->inner = twoWordPath(c);
        return o;
      case Type::Path:
        // It may call a function: its end is checked when run.
        o->inner = twoWordPath(c);
        o->kind = o->inner ? OperandKind::FieldPath : OperandKind::Path;
        return o;
      case Type::GetPath:
        o->kind = OperandKind::GetPath;
        return o;
      case Type::GetWord:
        o->kind = OperandKind::GetWord;
        return o;
      case Type::LitWord:
        o->kind = OperandKind::LitWord;
        return o;
      default:
        return o;  // evaluates to itself
    }
  }

  // The decoded form of a path of two words, which marks its cells as
  // unchanged while the path keeps it; null for other paths.
  const DecodedBlock* twoWordPath(const Value& path) {
    Series* s = path.u.series;
    if (s->length != 2 || s->cells()[0].type != Type::Word || s->cells()[1].type != Type::Word) return nullptr;
    return inner(s);
  }

  // A call of the function v by the word in o.
  void call(Operand* o, const Value& v) {
    FunctionRecord* f = v.u.func;
    o->kind = OperandKind::Other;
    o->end = -1;
    // Calls the evaluator gathers into a small frame, of functions that run
    // as they are (natives without an implementation raise on the way).
    if (!f->quickFrame || !(v.type == Type::Function || (v.type == Type::Native && f->impl))) return;
    Expression* args = nested(o->pos + 1, f->paramCount);
    if (!args) return;
    o->kind = OperandKind::Call;
    o->function = f;
    o->functionType = v.type;
    int32_t end = o->pos + 1;
    while (o->argCount < f->paramCount && end >= 0) end = args[o->argCount++].end;
    o->args = args;
    // Refinements written after the arguments are gathered by the evaluator.
    bool refinementFollows = f->refineCount > 0 && end >= 0 && end < length && cells[end].type == Type::Refinement;
    o->end = refinementFollows ? -1 : end;
    o->complete = o->argCount == f->paramCount && o->end >= 0;
    o->ownBody = o->complete && v.type == Type::Function && !f->forwardNative;
    if (o->complete) conditional(o);
  }

  // Marks a call of if, unless or either whose branches are blocks written
  // in place, decoding them.
  void conditional(Operand* o) {
    static const int ifRow = findNativeRow("if"), unlessRow = findNativeRow("unless"), eitherRow = findNativeRow("either");
    const FunctionRecord* f = o->function;
    if (o->functionType != Type::Native || f->frameSize != f->paramCount || f->impl != nativeRowImpl(f->nativeIndex))
      return;
    Conditional kind = f->nativeIndex == ifRow       ? Conditional::If
                       : f->nativeIndex == unlessRow ? Conditional::Unless
                       : f->nativeIndex == eitherRow ? Conditional::Either
                                                     : Conditional::None;
    if (kind == Conditional::None) return;
    for (int i = 1; i < f->paramCount; i++) {
      const Expression& branch = o->args[i];
      if (branch.shape != Shape::Simple || branch.first->kind != OperandKind::Constant ||
          branch.first->cell.type != Type::Block)
        return;
    }
    o->inner = inner(o->args[1].first->cell.u.series);
    if (kind == Conditional::Either) o->otherInner = inner(o->args[2].first->cell.u.series);
    o->conditional = kind;
  }

  // n expressions one after the other from pos (those after one whose end
  // depends on the run are left out), or null past the nesting limit.
  Expression* nested(int32_t pos, int n) {
    if (depth >= kMaxDecodeDepth) return nullptr;
    depth++;
    Expression* out = gcArray<Expression>((size_t)n);
    for (int i = 0; i < n && pos >= 0; i++) {
      expression(pos, out[i]);
      pos = out[i].end;
    }
    depth--;
    return out;
  }

  void expression(int32_t pos, Expression& e) {
    e.first = operand(pos);
    int32_t end = e.first->end;
    GcVector<OperatorStep> steps;
    while (end >= 0 && end < length && cells[end].type == Type::Word) {
      OperatorStep step{};
      step.word = gcNew<Value>(cells[end]);
      Value* op = operatorValue(step.site, *step.word);
      if (!isInfixNative(op) || !op->u.func->impl) {
        e.following = step.word;
        e.followingSite = step.site;
        break;
      }
      step.op = op->u.func;
      step.right = operand(end + 1);
      steps.push_back(step);
      end = step.right->end;
    }
    e.stepCount = (int32_t)steps.size();
    e.steps = gcArray<OperatorStep>(steps.size());
    for (size_t i = 0; i < steps.size(); i++) e.steps[i] = steps[i];
    e.end = end;
    auto isSimple = [](const Operand* o) {
      return o->kind == OperandKind::Constant || o->kind == OperandKind::Word || o->kind == OperandKind::FieldPath;
    };
    e.shape = e.following                                                     ? Shape::General
              : e.stepCount == 0 && isSimple(e.first)                         ? Shape::Simple
              : e.stepCount == 1 && isSimple(e.first) && isSimple(e.steps[0].right) ? Shape::Binary
              : e.stepCount == 0 && e.first->kind == OperandKind::Call      ? Shape::Call
                                                                              : Shape::General;
  }
};

// ---- Running -------------------------------------------------------------

struct Run {
  const Value& block;
  Series* series;
  const DecodedBlock* code;
  // False once the block's cells have changed: the tree no longer shows them.
  bool intact() const { return series->code == code; }
};

void runExpression(const Run& r, Expression& e, int32_t& pos, Value& out);
// A call by a word that named o.function when decoded, from its word on;
// with `inPlace`, a conditional call runs here rather than in a call of its
// own.
template <bool inPlace = false>
[[gnu::always_inline]] inline void runCall(const Run& r, Operand& o, int32_t& pos, Value& out);

// The object entry a path of two words (o.cell) names, when the path's
// cells are as decoded and its head names an object that has the field;
// null otherwise (the path is then evaluated in full). The field word
// carries the slot it was last found at.
[[gnu::always_inline]] inline Value* fieldPathEntry(Operand& o) {
  Series* s = o.cell.u.series;
  if (s->code != o.inner) return nullptr;
  Value* words = s->cacheCells();
  Value* head = wordValue(o.site, words[0]);
  if (!head || head->type != Type::Object) return nullptr;
  return entryForWordCell(head->u.context, words[1]);
}

// Where the value of a constant, of a word naming no function, or of an
// object field holding none read through a path is (pos is then o.end).
// Null for other operands, and for a word or field that holds a function
// now.
[[gnu::always_inline]] inline const Value* simpleOperandValue(Operand& o) {
  Value* slot;
  if (o.kind == OperandKind::Constant) return &o.cell;
  if (o.kind == OperandKind::Word) slot = wordValue(o.site, o.cell);
  else if (o.kind == OperandKind::FieldPath) slot = fieldPathEntry(o);
  else return nullptr;
  return slot && !isFunctionType(slot->type) ? slot : nullptr;
}

[[gnu::always_inline]] inline bool runSimpleOperand(Operand& o, Value& out) {
  const Value* v = simpleOperandValue(o);
  if (v) out = *v;
  return v;
}

// The operands of an expression of the Binary shape, where they are: false
// when an operand or the operator is not what it was when decoded.
[[gnu::always_inline]] inline bool binaryOperands(Expression& e, const Value*& left, const Value*& right) {
  OperatorStep& step = e.steps[0];
  Value* op = operatorValue(step.site, *step.word);
  if (!op || op->type != Type::Native || op->u.func != step.op) return false;
  left = simpleOperandValue(*e.first);
  right = left ? simpleOperandValue(*step.right) : nullptr;
  return right;
}

// An expression of the Binary shape into out: false, with nothing run, when
// an operand or the operator is not what it was when decoded.
[[gnu::always_inline]] inline bool runBinary(Expression& e, Value& out) {
  const Value *left, *right;
  if (!binaryOperands(e, left, right)) return false;
  callBinaryNative(e.steps[0].op, *left, *right, out);  // decoded operators have an implementation
  return true;
}

// A paren holding one operator between two integers, answered in place
// (nothing can raise or run code then): false, with nothing run, when the
// paren is anything else now, or the operator must run as a native.
[[gnu::always_inline]] inline bool runIntegerParen(const Operand& o, Value& out) {
  const DecodedBlock* inner = o.inner;
  if (!o.binaryInner || o.cell.u.series->code != inner || gEval.exitSignal != kExitNone) return false;
  Expression& e = inner->expressions[0];
  const Value *left, *right;
  return binaryOperands(e, left, right) && left->type == Type::Integer && right->type == Type::Integer &&
         integerOp(e.steps[0].op->integerOp, left->u.i, right->u.i, out);
}

// An expression that is an argument or a whole statement, the common shapes
// run in place. True while the run is on the decoded track (pos is e.end
// and the block's cells are as decoded); false when the caller must carry
// on from pos in the evaluator. `inPlace` as for runCall.
template <bool inPlace = false>
[[gnu::always_inline]] inline bool runArgument(const Run& r, Expression& e, int32_t& pos, Value& out) {
  switch (e.shape) {
    case Shape::Simple:
      if (!runSimpleOperand(*e.first, out)) break;
      pos = e.end;
      return true;  // nothing ran that could change the block
    case Shape::Binary:
      if (!runBinary(e, out)) break;
      pos = e.end;
      return r.intact();
    case Shape::Call:
      runCall<inPlace>(r, *e.first, pos, out);
      if (pos == e.end && r.intact()) return true;
      out = continueOperators(out, r.block, pos);
      return false;
    case Shape::General:
      break;
  }
  runExpression(r, e, pos, out);
  return pos == e.end && r.intact();
}

// The rest of a block whose run left its decoded form, from pos.
[[gnu::noinline]] void finishBlock(const Run& r, int32_t pos, Value& result) {
  int32_t start = pos;
  try {
    while (pos < r.series->length && gEval.exitSignal == kExitNone) {
      start = pos;
      result = evalExpression(r.block, pos);
    }
  } catch (const ScriptError&) {
    noteErrorBlock(r.series, start, pos);
    throw;
  }
}

// Records where an error left a decoded expression (pos may still be at its
// start when the failing step ran in place).
[[gnu::cold]] void noteDecodedError(const Run& r, const Expression& e, int32_t pos) {
  int32_t start = e.first->pos;
  if (pos <= start) pos = e.end > start ? e.end : start + 1;
  noteErrorBlock(r.series, start, pos);
}

// Every expression of a block from its head, as the evaluator runs them;
// the last one's value in result (unset for none). `inPlace` as for runCall.
template <bool inPlace = false>
[[gnu::always_inline]] inline void runExpressions(const Run& r, Value& result) {
  if (gEval.exitSignal != kExitNone) {
    result = makeUnset();
    return;
  }
  int32_t pos = 0;
  Expression* e = r.code->expressions;  // a decoded block has at least one
  Expression* const last = e + r.code->count - 1;
  try {
    for (;; e++) {
      // Decoding covers the whole block up to an expression whose end depends
      // on the run, so only leaving the track leaves cells to run.
      if (!runArgument<inPlace>(r, *e, pos, result)) return finishBlock(r, pos, result);
      if (e == last || gEval.exitSignal != kExitNone) return;
    }
  } catch (const ScriptError&) {
    noteDecodedError(r, *e, pos);
    throw;
  }
}

// Runs a block value from its head: through `code` while its series still
// has that form, else as doBlock does. (Decoded blocks nest only so deep;
// any deeper recursion goes through a call, which checks the stack.)
[[gnu::always_inline]] inline void runBlockValue(const Value& block, const DecodedBlock* code, Value& out) {
  Series* s = block.u.series;
  if (code && s->code == code) {
    runExpressions(Run{block, s, code}, out);
  } else {
    out = doBlock(block);
  }
}

// Whether a conditional's condition holds (pos then after it): a comparison
// of two integers is answered without making its logic value, anything else
// is run into `value`. False when the run left the decoded track.
[[gnu::always_inline]] inline bool runCondition(const Run& r, Expression& e, int32_t& pos, Value& value, bool& yes) {
  const Value *left, *right;
  if (e.shape == Shape::Binary && binaryOperands(e, left, right) && left->type == Type::Integer &&
      right->type == Type::Integer && integerComparison(e.steps[0].op->integerOp, left->u.i, right->u.i, yes)) {
    pos = e.end;
    return true;
  }
  if (!runArgument(r, e, pos, value)) return false;
  yes = isTrue(value);
  return true;
}

// The branch a conditional call takes, as its native would.
[[gnu::always_inline]] inline void runConditional(const Operand& o, bool yes, Value& out) {
  if (o.conditional == Conditional::Either) {
    if (yes) runBlockValue(o.args[1].first->cell, o.inner, out);
    else runBlockValue(o.args[2].first->cell, o.otherInner, out);
  } else if (yes == (o.conditional == Conditional::If)) {
    runBlockValue(o.args[1].first->cell, o.inner, out);
  } else {
    out = makeNone();
  }
}

// Whether the word of a call still names the function it named when decoded
// and no path left refinements for the call; otherwise the evaluator makes
// the call from the word on.
[[gnu::always_inline]] inline bool callStillDecoded(Operand& o) {
  Value* slot = wordValue(o.site, o.cell);
  return slot && slot->type == o.functionType && slot->u.func == o.function && gEval.pendingCount == 0;
}

// A call of if, unless or either with written-out branches (see
// Conditional), by a word that named it when decoded.
[[gnu::always_inline]] inline void conditionalCall(const Run& r, Operand& o, int32_t& pos, Value& out) {
  if (!callStillDecoded(o)) {
    out = evalNext(r.block, pos);
    return;
  }
  pos = o.pos + 1;
  // No stack check here: the branch is a decoded block (nested only so
  // deep) or runs through doBlock, and every call inside it checks.
  Value frame[kQuickFrame];
  bool yes;
  if (!runCondition(r, o.args[0], pos, frame[0], yes)) {
    out = finishQuickCall(makeFunctionValue(o.functionType, o.function), frame, 1, r.block, pos);
    return;
  }
  pos = o.end;  // the branches are blocks written in place
  runConditional(o, yes, out);
}

[[gnu::noinline]] void runConditionalCall(const Run& r, Operand& o, int32_t& pos, Value& out) {
  conditionalCall(r, o, pos, out);
}

// A user function's body, through its decoded form when it has one. Its
// conditional calls run in place: many functions are one `if` or `either`.
[[gnu::always_inline]] inline void runFunctionBody(FunctionRecord* f, Value& out) {
  const Value& body = f->body;
  Series* s = body.u.series;
  if (auto* code = static_cast<const DecodedBlock*>(s->code)) {
    runExpressions<true>(Run{body, s, code}, out);
  } else {
    out = doBlock(body);
  }
}

// Any other call by a word that named o.function when decoded. If an
// argument leaves the decoded track, the evaluator gathers the rest.
[[gnu::noinline]] void runFunctionCall(const Run& r, Operand& o, int32_t& pos, Value& out) {
  if (!callStillDecoded(o)) {
    out = evalNext(r.block, pos);
    return;
  }
  FunctionRecord* f = o.function;
  Value frame[kQuickFrame];
  pos = o.pos + 1;
  DepthGuard guard;
  Value* into = frame;
  for (Expression *a = o.args, *end = a + o.argCount; a != end; a++, into++) {
    if (!runArgument(r, *a, pos, *into)) {
      out = finishQuickCall(makeFunctionValue(o.functionType, f), frame, (int)(into - frame) + 1, r.block, pos);
      return;
    }
  }
  if (!o.complete) {  // the evaluator gathers the rest
    out = finishQuickCall(makeFunctionValue(o.functionType, f), frame, o.argCount, r.block, pos);
    return;
  }
  for (int i = f->paramCount; i < f->frameSize; i++) frame[i] = makeNone();
  if (o.ownBody && f->ownContext->count <= kLocalSave) {
    Value saved[kLocalSave];
    runUserFunction(f, frame, f->frameSize, saved, runFunctionBody, out);
  } else {
    Value fn = makeFunctionValue(o.functionType, f);
    out = callQuickFrame(fn, frame);
  }
}

template <bool inPlace>
[[gnu::always_inline]] inline void runCall(const Run& r, Operand& o, int32_t& pos, Value& out) {
  if (o.conditional == Conditional::None) runFunctionCall(r, o, pos, out);
  else if (inPlace) conditionalCall(r, o, pos, out);
  else runConditionalCall(r, o, pos, out);
}

// Where an unbound set-word stores v when that is an entry its chain
// search finds (the set-word rule's first choice) and storing needs nothing
// else (no function to name, no tracing); null otherwise.
[[gnu::always_inline]] inline Value* unboundSetWordSlot(Operand& o, const Value& v) {
  if (o.cell.u.word.binding || isFunctionType(v.type) || gDiag.setTrace) return nullptr;
  return findFrom(o.site, gEval.current, o.cell);
}

// The operands met less often, from their first cell (pos == o.pos).
[[gnu::noinline]] void runOtherOperand(const Run& r, Operand& o, int32_t& pos, Value& out) {
  switch (o.kind) {
    case OperandKind::SetWord:
      pos = o.pos + 1;
      runExpression(r, *o.args, pos, out);
      if (Value* slot = unboundSetWordSlot(o, out)) *slot = out;
      else storeSetWord(o.cell, r.block, o.pos, out);
      return;
    case OperandKind::SetPath:
      pos = o.pos + 1;
      runExpression(r, *o.args, pos, out);
      if (Value* field = o.inner ? fieldPathEntry(o) : nullptr) *field = out;
      else out = evalSetPath(o.cell, out);
      return;
    case OperandKind::Path:
    case OperandKind::FieldPath:
      pos = o.pos + 1;
      out = evalPath(o.cell, r.block, pos);
      return;
    case OperandKind::GetPath:
      pos = o.end;
      out = evalGetPath(o.cell);
      return;
    case OperandKind::GetWord:
      if (Value* slot = wordValue(o.site, o.cell)) {
        pos = o.end;
        out = *slot;
        return;
      }
      break;  // the evaluator raises not-defined
    case OperandKind::LitWord:
      pos = o.end;
      out = o.cell;
      out.type = Type::Word;
      return;
    default:
      break;
  }
  out = evalNext(r.block, pos);
}

// Runs an expression from its first cell; whatever happens on the way, its
// value ends in out with pos after it. The first operand goes into out and
// each right operand into `right`, through the same code.
void runExpression(const Run& r, Expression& e, int32_t& pos, Value& out) {
  Value right;
  Operand* o = e.first;
  Value* into = &out;
  for (int32_t step = -1;;) {
    if (runSimpleOperand(*o, *into)) {
      pos = o->end;
    } else {
      if (o->kind == OperandKind::Paren) {
        pos = o->end;
        if (!runIntegerParen(*o, *into)) runBlockValue(o->cell, o->inner, *into);
      } else if (o->kind == OperandKind::Call) {
        runCall(r, *o, pos, *into);
      } else {
        runOtherOperand(r, *o, pos, *into);
      }
    }
    if (step >= 0) applyOperator(e.steps[step].op, out, right);
    if (pos != o->end || !r.intact()) {
      out = continueOperators(out, r.block, pos);
      return;
    }
    if (++step == e.stepCount) break;
    OperatorStep& next = e.steps[step];
    Value* op = operatorValue(next.site, *next.word);
    if (!op || op->type != Type::Native || op->u.func != next.op) {
      out = continueOperators(out, r.block, pos);
      return;
    }
    pos++;
    o = next.right;
    into = &right;
  }
  if (e.following && isInfixNative(operatorValue(e.followingSite, *e.following)))
    out = continueOperators(out, r.block, pos);
}

// The decoded form of a series, made now if it has none; null when it
// cannot be decoded.
const DecodedBlock* decodeSeries(Series* s, int depth, int& budget) {
  if (s->code) return static_cast<const DecodedBlock*>(s->code);
  if (s->runs == kNotDecodable) return nullptr;
  // Also while it is being decoded: a block can hold itself.
  s->runs = kNotDecodable;
  if (s->kind != ElemKind::Cells || s->length == 0 || s->length > kMaxDecodedCells || gDiag.errorTrace)
    return nullptr;
  Decoder d{s->cells(), s->length, depth, budget};
  GcVector<Expression> expressions;
  for (int32_t pos = 0; pos >= 0 && pos < s->length;) {
    expressions.emplace_back();
    d.expression(pos, expressions.back());
    pos = expressions.back().end;
  }
  auto* code = gcNew<DecodedBlock>();
  code->count = (int32_t)expressions.size();
  code->expressions = gcArray<Expression>(expressions.size());
  for (size_t i = 0; i < expressions.size(); i++) code->expressions[i] = expressions[i];
  s->code = code;
  s->runs = 0;
  return code;
}

}  // namespace

bool decodeBlock(Series* s) {
  int budget = kDecodeBudget;
  return decodeSeries(s, 0, budget) != nullptr;
}

Value runDecoded(const Value& block) {
  Series* s = block.u.series;
  Value result;
  runExpressions(Run{block, s, static_cast<const DecodedBlock*>(s->code)}, result);
  return result;
}

}  // namespace eval

// eval-next, eval-expression and do-block; argument gathering; word lookup
// and the two write rules; the not-defined and error-trace diagnostics.
#include "eval/eval.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include "core/error_trail.h"
#include "core/gc.h"
#include "eval/cell_stack.h"
#include "eval/decoded.h"
#include "eval/eval_steps.h"
#include "eval/path.h"
#include "eval/registry.h"
#include "text/mold.h"

namespace eval {
using namespace core;

EvalState gEval;
Diagnostics gDiag;

namespace {

// The block and position the latest eval-next took a value from.
struct TraceBlock {
  Series* series = nullptr;
  int32_t pos = 0;
} gTrace;

// Records where eval-next takes a value from, for P2_TRACE's error report.
inline void noteTrace(Series* s, int32_t pos) {
  if (gDiag.errorTrace) [[unlikely]] {
    gTrace.series = s;
    gTrace.pos = pos;
  }
}

// Values that evaluate to themselves (everything but words, parens and paths).
inline bool isInert(Type t) {
  switch (t) {
    case Type::Word:
    case Type::SetWord:
    case Type::GetWord:
    case Type::LitWord:
    case Type::Paren:
    case Type::Path:
    case Type::SetPath:
    case Type::GetPath: return false;
    default: return true;
  }
}

// eval-expression in full: eval-next, then operators left to right.
[[gnu::noinline]] Value evalExpressionFull(const Value& block, int32_t& pos);
inline Value* resolveCached(Value& word);

// eval-expression, inlined where the evaluator itself gathers values: a
// value that evaluates to itself and is not followed by a word (so no
// operator can follow) needs none of the machinery of the full form.
[[gnu::always_inline]] inline Value evalExpressionInline(const Value& block, int32_t& pos) {
  Series* s = block.u.series;
  if (pos < s->length) {
    Value* cell = &s->cacheCells()[pos];
    if (pos + 1 >= s->length || cell[1].type != Type::Word) {
      if (isInert(cell->type)) {
        noteTrace(s, pos++);
        return *cell;
      }
      // Likewise a word that names no function and is not followed by one.
      if (cell->type == Type::Word) {
        Value* found = resolveCached(*cell);
        if (found && !isFunctionType(found->type)) {
          noteTrace(s, pos++);
          return *found;
        }
      }
    }
  }
  return evalExpressionFull(block, pos);
}

void writeNeighbours(const Series* s, int32_t idx) {
  int32_t from = idx - 6 < 0 ? 0 : idx - 6;
  for (int32_t i = from; i < s->length && i <= idx + 5; i++) {
    // A neighbour too deep to mold is shown as "?", like one that molds to nothing.
    std::string m;
    try {
      m = text::moldText(s->cells()[i]);
    } catch (const ScriptError&) {
      m.clear();
    }
    std::fprintf(stderr, " %s", m.empty() ? "?" : m.c_str());
  }
}

void errorTraceHook() {
  static bool tracing = false;  // molding a neighbour may itself raise
  if (tracing || !gDiag.errorTrace || !gTrace.series || gTrace.series->length < 1) return;
  tracing = true;
  struct Reset { ~Reset() { tracing = false; } } reset;
  const ErrorState& e = gErrorState;
  std::fflush(stdout);
  std::fprintf(stderr, "** error '%s %s %s' near:", e.id ? e.id : "", e.arg1 ? e.arg1 : "", e.arg2 ? e.arg2 : "");
  writeNeighbours(gTrace.series, gTrace.pos);
  std::fprintf(stderr, "\n");
}

[[noreturn]] void notDefined(const Value& word, const Series* s, int32_t idx) {
  std::fflush(stdout);
  bool inRoot = findSlot(gEval.global, word.u.word.sym) >= 0;
  std::fprintf(stderr, "** not-defined '%s' idx=%d len=%d root?=%d near:", word.u.word.sym->text, idx, s->length,
               inRoot ? 1 : 0);
  writeNeighbours(s, idx);
  std::fprintf(stderr, "\n");
  std::fflush(stderr);
  raiseError("not-defined", word.u.word.sym->text);
}

constexpr int kMaxCallerHops = 64;  // nested library calls searched for a word

// Unbound lookup: the current chain; when that misses and the chain passes
// through a running library function that evaluates its caller's code
// (rejoin, map-each, ...), the caller's chain, outwards.
Value* findUnbound(const Symbol* sym) {
  if (Value* v = findInChainCached(gEval.current, sym)) return v;
  Context* start = gEval.current;
  for (int hop = 0; start && hop < kMaxCallerHops; hop++) {
    Context* caller = nullptr;
    for (Context* c = start; c && !caller; c = c->parent)
      if (c->owner && c->owner->transparent) caller = c->caller;
    if (!caller) return nullptr;
    if (Value* v = findInChain(caller, sym)) return v;
    start = caller;
  }
  return nullptr;
}

// The chain lookup of an unbound word cell from context c, when c is the
// global context or a small context right below it (the context of a
// function or object made at top level): c's few names are scanned and the
// global entry is found through the cell's slot cache. Null when that does
// not apply or finds nothing.
inline Value* findNearGlobal(Context* c, Value& word) {
  Context* global = gEval.global;
  if (c != global) {
    if (c->parent != global || c->hash) return nullptr;
    const Symbol* key = word.u.word.sym->canon;
    for (int32_t i = c->count - 1; i >= 0; i--)
      if (c->names[i]->canon == key) return &c->values[i];
  }
  return entryForWordCell(global, word);
}

// An unbound word held in a block cell: found near the global context
// through the cell's slot cache, else through the chain.
inline Value* resolveUnboundCell(Value& word) {
  if (Value* v = findNearGlobal(gEval.current, word)) return v;
  return findUnbound(word.u.word.sym);
}

// The chain search from `start` for the word in a cell, through the cell's
// slot cache when start is at or right below the global context.
inline Value* chainEntryInline(Context* start, Value& word) {
  if (Value* v = findNearGlobal(start, word)) return v;
  return findInChainCached(start, word.u.word.sym);
}

// What a word that follows an expression names through the current chain
// (operators ignore the word's own binding). A word bound to the current
// context itself, or unbound at top level, is found through its slot cache,
// since that context starts the chain.
inline Value* operatorLookup(Value& word) {
  Context* b = word.u.word.binding;
  Context* current = gEval.current;
  if (!b) return chainEntryInline(current, word);
  if (b == current)
    if (Value* v = entryForWordCell(current, word)) return v;
  return findInChainCached(current, word.u.word.sym);
}

// resolve for a word held in a block cell, through the cell's slot cache.
inline Value* resolveCached(Value& word) {
  Context* c = word.u.word.binding;
  if (!c) return resolveUnboundCell(word);
  if (Value* v = entryForWordCell(c, word)) return v;
  return c->parent ? findInChain(c->parent, word.u.word.sym) : nullptr;
}

inline bool isSpecialNative(const FunctionRecord* f) {
  return f->isNative && (f->nativeIndex == specialRows().doRow || f->nativeIndex == specialRows().makeRow);
}

// One argument by its mode.
inline Value gatherArgument(int8_t mode, const Value& block, int32_t& pos) {
  Series* s = block.u.series;
  if (mode == kArgEvaluated) return pos < s->length ? evalExpression(block, pos) : makeUnset();
  if (pos >= s->length) return makeUnset();
  Value v = s->cells()[pos++];
  if (mode == kArgGet) return v;
  switch (v.type) {
    case Type::Word:
    case Type::SetWord:
    case Type::LitWord:
      v.type = Type::Word;
      return v;
    case Type::GetWord: {
      Value* found = resolveWord(v);
      return found ? *found : makeUnset();
    }
    default:
      return v;
  }
}

void fillRefinement(const FunctionRecord* f, const Refinement& r, Value* frame, const Value& block, int32_t& pos,
                    bool evaluated) {
  for (int a = 0; a < r.argCount; a++) {
    int8_t mode = evaluated ? (int8_t)kArgEvaluated : f->refineArgs[r.firstArg + a].mode;
    Value v = gatherArgument(mode, block, pos);
    frame[r.flagSlot + 1 + a] = v;
  }
}

}  // namespace

void readDiagnostics() {
  gDiag.errorTrace = std::getenv("P2_TRACE") != nullptr;
  gDiag.setTrace = std::getenv("P2_SETTRACE") != nullptr;
  const char* limit = std::getenv("P2_LOOP_LIMIT");
  gDiag.loopLimit = limit ? std::atoll(limit) : 0;
  gRaiseHook = errorTraceHook;
}

void setStackBounds(const void* base, size_t usable) {
  gStackLimit = static_cast<const char*>(base) - usable;
}

// The lowest stack address nested evaluation may reach (stacks grow down);
// null (no bound) until the interpreter thread sets it.
const char* gStackLimit = nullptr;

bool gStackOverflowed = false;

void raiseStackOverflow() {
  gStackOverflowed = true;
  raiseError("stack-overflow");
}

// The pages between the bound and a little below the handler's own frame
// held the frames of the runaway recursion; they stay resident after the
// unwind unless handed back. They come back as zero pages if reached again.
void releaseDeepStack() {
  constexpr uintptr_t kKeptBelowFrame = uintptr_t(256) << 10;  // for the calls right after
  gStackOverflowed = false;
  char probe = 0;
  uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
  uintptr_t low = ((uintptr_t)gStackLimit + page - 1) & ~(page - 1);
  uintptr_t high = ((uintptr_t)&probe - kKeptBelowFrame) & ~(page - 1);
  if (gStackLimit && high > low) madvise((void*)low, high - low, MADV_DONTNEED);
}

SavedState::SavedState()
    : current(gEval.current), runningNative(gEval.runningNative), catchDepth(gCatchDepth) {}

void SavedState::restore() const {
  gEval.current = current;
  gEval.runningNative = runningNative;
  gCatchDepth = catchDepth;
  gEval.pendingCount = 0;
}

Value* resolveWordCell(Value& cell) { return resolveCached(cell); }

Value* chainEntryForCell(Context* start, Value& cell) { return chainEntryInline(start, cell); }

Value* resolveWord(const Value& word) {
  Context* c = word.u.word.binding;
  return c ? findInChain(c, word.u.word.sym) : findUnbound(word.u.word.sym);
}

void assignSetWord(const Value& word, const Value& v) {
  Context* c = word.u.word.binding;
  if (c) {
    putEntry(c, word.u.word.sym, v);
    return;
  }
  if (Value* cell = findUnbound(word.u.word.sym)) {
    *cell = v;
    return;
  }
  appendEntry(gEval.global, word.u.word.sym, v);
}

void assignSet(const Value& word, const Value& v) {
  Context* c = word.u.word.binding;
  if (Value* cell = c ? findInChain(c, word.u.word.sym) : findUnbound(word.u.word.sym)) {
    *cell = v;
    return;
  }
  appendEntry(c ? c : gEval.global, word.u.word.sym, v);
}

Value* globalValue(const char* name) { return findValue(gEval.global, intern(name)); }

namespace {

// Every expression of a block from its head; the last one's value.
[[gnu::always_inline]] inline Value runBlock(const Value& block) {
  DepthGuard guard;
  Series* s = block.u.series;
  if (useDecoded(s)) return runDecoded(block);
  Value result = makeUnset();
  int32_t pos = 0;
  int32_t start = 0;
  try {
    while (pos < s->length && gEval.exitSignal == kExitNone) {
      start = pos;
      result = evalExpressionInline(block, pos);
    }
  } catch (const ScriptError&) {
    noteErrorBlock(s, start, pos);
    throw;
  }
  return result;
}

}  // namespace

Value doBlock(const Value& block) { return runBlock(block); }

Value doBlock(const Value& block, Context* ctx) {
  Context* saved = gEval.current;
  gEval.current = ctx;
  Value result = runBlock(block);
  gEval.current = saved;
  return result;
}

Value callFunction(const Value& fn, Value* frame, int count) {
  FunctionRecord* f = fn.u.func;
  if (fn.type == Type::Native && f->impl) return callNative(f, frame, count);
  if (fn.type == Type::Function) {
    if (f->forwardNative)
      if (FunctionRecord* native = forwardTarget(f, frame, count)) return callNative(native, frame, count);
    return callUserFunction(f, frame, count);
  }
  // Routines run through the implementation their layer gave the record.
  if (fn.type == Type::Routine && f->impl) return callNative(f, frame, count);
  // Natives without an implementation.
  raiseError("native-not-implemented", f->name ? f->name->text : "?");
}

namespace {

// `do` evaluates one expression and calls a function it yields with
// arguments from the same block.
Value gatherDo(const Value& fn, const Value& block, int32_t& pos) {
  Value v = evalExpression(block, pos);
  if (v.type == Type::Function || v.type == Type::Native) return callWithGathering(v, block, pos);
  return callFunction(fn, &v, 1);
}

// `make` takes two arguments, or three or four for functions, routines and
// structs.
Value gatherMake(const Value& fn, const Value& block, int32_t& pos) {
  Value frame[4] = {makeNone(), makeNone(), makeNone(), makeNone()};
  frame[0] = evalExpression(block, pos);
  int count = 2;
  Series* s = block.u.series;
  if (frame[0].type == Type::Datatype && frame[0].u.code == (int)Type::Function) {
    frame[1] = evalExpression(block, pos);
    frame[2] = evalExpression(block, pos);
    count = 3;
    if (pos < s->length) {
      const Value& next = s->cells()[pos];
      if (next.type == Type::Paren ||
          (next.type == Type::Word && next.u.word.sym->canon == intern("make")->canon)) {
        frame[3] = evalExpression(block, pos);
        count = 4;
      }
    }
  } else if (frame[0].type == Type::Datatype && frame[0].u.code == (int)Type::Routine) {
    for (int i = 1; i <= 3; i++) frame[i] = evalExpression(block, pos);
    count = 4;
  } else if (frame[0].type == Type::Datatype && frame[0].u.code == (int)Type::Struct) {
    frame[1] = evalExpression(block, pos);
    if (pos < s->length) frame[2] = evalExpression(block, pos);
    count = 3;
  } else {
    frame[1] = evalExpression(block, pos);
  }
  return callFunction(fn, frame, count);
}

// A set-word: evaluates the next expression and stores it.
[[gnu::noinline]] Value evalSetWord(const Value& cell, const Value& block, int32_t& pos) {
  Value word = cell;
  const int32_t at = pos - 1;  // where the set-word sits
  Value v = evalExpression(block, pos);
  storeSetWord(word, block, at, v);
  return v;
}

}  // namespace

void storeSetWord(const Value& word, const Value& block, int32_t at, Value& v) {
  if (gDiag.setTrace) {
    std::string_view sp = word.u.word.sym->view();
    if (sp == "facet-words" || sp == "lyt-words" || sp == "track")
      std::fprintf(stderr, "SET %s wc=%p Current=%p Root=%p\n", word.u.word.sym->text,
                   (void*)word.u.word.binding, (void*)gEval.current, (void*)gEval.global);
  }
  if (v.type == Type::Native && v.u.func->nativeIndex == -1) resolveNativeName(v.u.func, word.u.word.sym);
  else if (v.type == Type::Function && !v.u.func->name) v.u.func->name = word.u.word.sym;
  // An unbound set-word still in place is looked up like an unbound word,
  // through its cell's slot cache (the set-word rule finds the same entry).
  const Series* s = block.u.series;
  if (!word.u.word.binding && at < s->length) {
    Value& here = s->cacheCells()[at];
    if (here.type == Type::SetWord && here.u.word.sym == word.u.word.sym && !here.u.word.binding)
      if (Value* slot = resolveUnboundCell(here)) {
        *slot = v;
        return;
      }
  }
  assignSetWord(word, v);
}

namespace {

constexpr int kLocalFrame = 16;  // frames up to this size live on the C stack

// Sets the refinement flags and arguments of a frame whose arguments and
// none-filled rest are in place: first the refinements a path named
// (`pending`), then those written after the arguments in the block.
[[gnu::noinline]] void takeRefinements(const FunctionRecord* f, Value* frame, const Value& block, int32_t& pos, Symbol* const* pending,
                     int pendingCount) {
  Series* s = block.u.series;
  if (pendingCount == 0 && (pos >= s->length || s->cells()[pos].type != Type::Refinement)) return;
  uint64_t used = 0;
  for (int p = 0; p < pendingCount; p++)
    for (int r = 0; r < f->refineCount; r++)
      if (f->refines[r].name == pending[p]) {
        used |= 1ull << r;
        fillRefinement(f, f->refines[r], frame, block, pos, true);
        break;
      }
  while (pos < s->length && s->cells()[pos].type == Type::Refinement) {
    const Symbol* name = s->cells()[pos].u.word.sym;
    int found = -1;
    for (int r = 0; r < f->refineCount && found < 0; r++)
      if (f->refines[r].name == name && !(used & (1ull << r))) found = r;
    if (found < 0) break;
    pos++;
    used |= 1ull << found;
    fillRefinement(f, f->refines[found], frame, block, pos, false);
  }
  for (int r = 0; r < f->refineCount; r++)
    if (used & (1ull << r)) frame[f->refines[r].flagSlot] = makeLogic(true);
}

// The call of a function with a large frame (or other than evaluated
// parameters), or one a path gave refinements.
[[gnu::noinline]] Value callWithFullFrame(const Value& fn, const Value& block, int32_t& pos) {
  FunctionRecord* f = fn.u.func;
  // Refinements a path left for this call, kept aside while the arguments
  // (which may contain other path calls) are gathered.
  const int pendingCount = gEval.pendingCount;
  Symbol* pending[sizeof gEval.pending / sizeof gEval.pending[0]];
  for (int i = 0; i < pendingCount; i++) pending[i] = gEval.pending[i];
  gEval.pendingCount = 0;
  if (isSpecialNative(f)) {
    if (f->nativeIndex == specialRows().doRow) return gatherDo(fn, block, pos);
    return gatherMake(fn, block, pos);
  }

  const int total = f->frameSize;
  Value localFrame[kLocalFrame];
  StackCells frameCells(total > kLocalFrame ? (size_t)total : 0);
  Value* frame = total > kLocalFrame ? frameCells.data() : localFrame;
  for (int i = 0; i < f->paramCount; i++) frame[i] = gatherArgument(f->params[i].mode, block, pos);
  for (int i = f->paramCount; i < total; i++) frame[i] = makeNone();
  if (f->refineCount > 0) takeRefinements(f, frame, block, pos, pending, pendingCount);
  return callFunction(fn, frame, total < kMaxFrame ? total : kMaxFrame);
}

// Calls a function whose frame of at most kQuickFrame slots is complete.
[[gnu::always_inline]] inline Value callQuickFrameInline(const Value& fn, Value* frame) {
  FunctionRecord* f = fn.u.func;
  if (fn.type == Type::Native && f->impl) {
    if (f->integerOp && f->frameSize == 2) {
      Value out;
      callBinaryNative(f, frame[0], frame[1], out);
      return out;
    }
    return callNative(f, frame, f->frameSize);
  }
  return callFunction(fn, frame, f->frameSize);
}

// Gathers a quick-frame call's arguments from index `from` on, then the
// refinements written after them, and calls.
[[gnu::always_inline]] inline Value finishQuickCallInline(const Value& fn, Value* frame, int from, const Value& block,
                                                        int32_t& pos) {
  FunctionRecord* f = fn.u.func;
  Series* s = block.u.series;
  for (int i = from; i < f->paramCount; i++) frame[i] = pos < s->length ? evalExpressionInline(block, pos) : makeUnset();
  if (f->refineCount > 0) {
    for (int i = f->paramCount; i < f->frameSize; i++) frame[i] = makeNone();
    if (pos < s->length && s->cells()[pos].type == Type::Refinement) takeRefinements(f, frame, block, pos, nullptr, 0);
  }
  return callQuickFrameInline(fn, frame);
}

}  // namespace

Value finishQuickCall(const Value& fn, Value* frame, int from, const Value& block, int32_t& pos) {
  return finishQuickCallInline(fn, frame, from, block, pos);
}

Value callQuickFrame(const Value& fn, Value* frame) { return callQuickFrameInline(fn, frame); }

Value callWithGathering(const Value& fn, const Value& block, int32_t& pos) {
  DepthGuard guard;
  FunctionRecord* f = fn.u.func;
  if (!f->quickFrame || gEval.pendingCount != 0) return callWithFullFrame(fn, block, pos);
  Value frame[kQuickFrame];
  return finishQuickCallInline(fn, frame, 0, block, pos);
}

namespace {

// The less common kinds of value eval-next meets, kept out of the inlined
// part so that the common paths stay small.
[[gnu::noinline]] Value evalNextRare(Value* cell, const Value& block, int32_t& pos) {
  switch (cell->type) {
    case Type::GetWord: {
      Value* found = resolveCached(*cell);
      if (!found) raiseError("not-defined", cell->u.word.sym->text);
      return *found;
    }
    case Type::LitWord: {
      Value w = *cell;
      w.type = Type::Word;
      return w;
    }
    case Type::Path: {
      Value path = *cell;
      return evalPath(path, block, pos);
    }
    case Type::SetPath: {
      Value path = *cell;
      Value v = evalExpression(block, pos);
      return evalSetPath(path, v);
    }
    case Type::GetPath: {
      Value path = *cell;
      return evalGetPath(path);
    }
    default:
      return *cell;
  }
}

// eval-next itself, inlined where expressions start.
[[gnu::always_inline]] inline Value evalNextInline(const Value& block, int32_t& pos) {
  Series* s = block.u.series;
  if (pos >= s->length) return makeUnset();
  noteTrace(s, pos);
  Value* cell = &s->cacheCells()[pos++];
  // Tests in order of frequency: conditional branches predict better here
  // than one indirect jump over every kind.
  const Type t = cell->type;
  if (t == Type::Word) {
    Value* found = resolveCached(*cell);
    if (!found) notDefined(*cell, s, pos);
    if (isFunctionType(found->type)) {
      Value fn = *found;
      return callWithGathering(fn, block, pos);
    }
    return *found;
  }
  if (isInert(t)) return *cell;
  if (t == Type::Paren) {
    Value paren = *cell;
    return doBlock(paren);
  }
  if (t == Type::SetWord) return evalSetWord(*cell, block, pos);
  return evalNextRare(cell, block, pos);
}

}  // namespace

Value evalNext(const Value& block, int32_t& pos) { return evalNextInline(block, pos); }

Value evalExpression(const Value& block, int32_t& pos) { return evalExpressionInline(block, pos); }

namespace {

// eval-expression's operator loop: applies the operators that follow the
// value `left` ends at pos.
[[gnu::always_inline]] inline Value continueOperatorsInline(Value left, const Value& block, int32_t& pos) {
  Series* s = block.u.series;
  while (pos < s->length) {
    Value& next = s->cacheCells()[pos];
    if (next.type != Type::Word) break;
    // Operators are looked up through the current chain, whatever the
    // word's own binding.
    Value* op = operatorLookup(next);
    if (!op || op->type != Type::Native || !op->u.func->isInfix) break;
    FunctionRecord* f = op->u.func;
    pos++;
    Value right = evalNextInline(block, pos);
    applyOperator(f, left, right);
  }
  return left;
}

Value evalExpressionFull(const Value& block, int32_t& pos) {
  return continueOperatorsInline(evalNextInline(block, pos), block, pos);
}

}  // namespace

Value continueOperators(Value left, const Value& block, int32_t& pos) {
  return continueOperatorsInline(left, block, pos);
}

Value evalSingle(const Value& v) {
  switch (v.type) {
    case Type::Word:
    case Type::GetWord: {
      Value* found = resolveWord(v);
      if (!found) raiseError("not-defined", v.u.word.sym->text);
      return *found;
    }
    case Type::LitWord: {
      Value w = v;
      w.type = Type::Word;
      return w;
    }
    case Type::Paren:
      return doBlock(v);
    default:
      return v;
  }
}

Value reduceBlock(const Value& v) {
  if (v.type != Type::Block && v.type != Type::Paren) return v;
  Value out = makeBlock(seriesRemaining(v) + 1);
  int32_t pos = seriesPos(v);
  while (pos < v.u.series->length) {
    Value r = evalExpression(v, pos);
    appendCell(out.u.series, r);
  }
  return out;
}

namespace {

// Natives ask for their refinements by literal spelling on every call; the
// answers are remembered per (native, spelling pointer), since a literal's
// address names its text for the life of the program.
struct RefinementSlotEntry {
  const FunctionRecord* function;
  const char* spelling;
  int slot;
};
constexpr size_t kRefinementCacheSize = 256;
RefinementSlotEntry gRefinementCache[kRefinementCacheSize];

int findRefinementSlot(const FunctionRecord* f, const char* spelling) {
  // Compared against the lower-cased names: natives ask in lower case, and
  // this keeps the lookup free of interning.
  size_t n = std::strlen(spelling);
  for (int r = 0; r < f->refineCount; r++) {
    const Symbol* name = f->refines[r].name->canon;
    if (name->length == n && std::memcmp(name->text, spelling, n) == 0) return f->refines[r].flagSlot;
  }
  return -1;
}

}  // namespace

int refinementSlot(const char* spelling) {
  const FunctionRecord* f = gEval.runningNative;
  if (!f) return -1;
  uintptr_t h = (reinterpret_cast<uintptr_t>(f) >> 4) ^ (reinterpret_cast<uintptr_t>(spelling) * 31u);
  RefinementSlotEntry& e = gRefinementCache[(h ^ (h >> 8)) & (kRefinementCacheSize - 1)];
  if (e.function != f || e.spelling != spelling) e = RefinementSlotEntry{f, spelling, findRefinementSlot(f, spelling)};
  return e.slot;
}

bool hasRefinement(Value* args, int count, const char* spelling, int* argSlot) {
  int slot = refinementSlot(spelling);
  if (slot < 0 || slot >= count || !isTrue(args[slot])) return false;
  if (argSlot) *argSlot = slot + 1;
  return true;
}

}  // namespace eval

// The evaluator: eval-next, eval-expression and do-block, plus the
// process-wide evaluation state (current context, exit signal, return slot).
// Errors unwind as exceptions to their handler; `break`, `return` and `exit`
// set the exit signal, which every block evaluation and loop checks.
#pragma once
#include <cstdint>
#include <new>
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/value.h"
#include "eval/function.h"

namespace eval {
using core::Series;
using core::Type;

enum ExitSignal : int { kExitNone = 0, kExitBreak = 1, kExitReturn = 2 };

struct EvalState {
  Context* global;
  Context* current;
  int exitSignal;
  Value returnSlot;
  FunctionRecord* runningNative;
  int pendingCount;          // refinements left by a path for the next call
  Symbol* pending[32];
};
extern EvalState gEval;

// Environment switches read once at start-up.
struct Diagnostics {
  bool errorTrace;   // P2_TRACE
  bool setTrace;     // P2_SETTRACE
  int64_t loopLimit; // P2_LOOP_LIMIT, 0 when unset
};
extern Diagnostics gDiag;
void readDiagnostics();

// Runs a block from the head of its series in ctx (restoring the current
// context afterwards). An empty block gives unset.
Value doBlock(const Value& block, Context* ctx);
// The same in the current context (evaluation always leaves the current
// context as it found it, so there is nothing to switch and restore).
Value doBlock(const Value& block);
// One expression with infix operators, from pos (advanced past it).
Value evalExpression(const Value& block, int32_t& pos);
// Exactly one value (a call gathers its arguments).
Value evalNext(const Value& block, int32_t& pos);
// A word/get-word resolves (not calling), lit-word gives a word, a paren is
// evaluated, anything else is itself.
Value evalSingle(const Value& v);
// Evaluates every expression from the value's index into a new block.
Value reduceBlock(const Value& v);
// Calls a function value with arguments gathered from block at pos.
Value callWithGathering(const Value& fn, const Value& block, int32_t& pos);
// Calls a function value with a ready frame.
Value callFunction(const Value& fn, Value* frame, int count);

// resolve: bound words search their binding chain, unbound ones the current
// chain. Null when nothing has the name.
Value* resolveWord(const Value& word);
// resolve for a word held in a block or path cell: the same answer, found
// through the slot caches the cell carries (and refreshes).
Value* resolveWordCell(Value& cell);

// Set-word rule: bound -> binding context only; unbound -> current chain,
// else appended to the global context.
void assignSetWord(const Value& word, const Value& v);
// `set` native rule: bound -> binding chain, else appended to the binding
// context; unbound -> current chain, else global.
void assignSet(const Value& word, const Value& v);

// Marks the interpreter thread's stack: `base` is near its top and `usable`
// the bytes that nested evaluation may take before stack-overflow.
void setStackBounds(const void* base, size_t usable);

// Placed in every recursive path of the evaluator and the natives: raises
// stack-overflow when the C stack in use passes its bound, so deep
// recursion ends in an error instead of a crash.
extern const char* gStackLimit;  // lowest address evaluation may reach
[[noreturn]] void raiseStackOverflow();
// Set by raiseStackOverflow until the handler that takes the error has
// handed the deep stack's pages back (releaseDeepStack).
extern bool gStackOverflowed;
void releaseDeepStack();
struct DepthGuard {
  DepthGuard() {
    char probe = 0;
    if (&probe < gStackLimit) raiseStackOverflow();
  }
};

// Saves the evaluator state that handlers restore (current context, running
// native, catch depth); restore() puts it back.
struct SavedState {
  Context* current;
  FunctionRecord* runningNative;
  int catchDepth;
  SavedState();
  void restore() const;
};

// Runs code under an error handler; on error restores state and returns
// false, leaving the error in core::gErrorState. Running out of memory is
// the error no-memory.
template <class F>
bool guarded(F&& body) {
  SavedState saved;
  try {
    body();
    return true;
  } catch (const core::ScriptError&) {
    saved.restore();
    if (gStackOverflowed) releaseDeepStack();
    return false;
  } catch (const std::bad_alloc&) {
    core::noteNoMemory();
    saved.restore();
    return false;
  }
}

// ---- Helpers for natives -------------------------------------------------

// The frame slot of the running native's refinement flag (spelling compared
// ignoring case), or -1 when its spec has no such refinement.
int refinementSlot(const char* spelling);
// True when the running native was called with that refinement; `arg`
// receives the slot of its first argument.
bool hasRefinement(Value* args, int count, const char* spelling, int* argSlot = nullptr);
// The global-context value of a name, or null.
Value* globalValue(const char* name);

}  // namespace eval

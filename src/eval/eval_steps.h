// Steps of the evaluator that decoded blocks (eval/decoded.h) share with it:
// the continuations carry on from a point in the middle of an expression
// exactly as the ordinary evaluator would, reading the block's cells as they
// are now; the inline helpers call natives and operators as it does.
#pragma once
#include <cstdint>
#include "eval/eval.h"

namespace eval {
using core::Type;
using core::makeInteger;
using core::makeLogic;
using core::makeNone;
using core::makeFunctionValue;

// eval-expression's operator loop: applies the operators that follow the
// value `left`, which ends at pos.
Value continueOperators(Value left, const Value& block, int32_t& pos);
// A call of a quick-frame function (FunctionRecord::quickFrame) whose
// arguments before index `from` are in frame: gathers the rest, then the
// refinements written after them, and calls.
Value finishQuickCall(const Value& fn, Value* frame, int from, const Value& block, int32_t& pos);
// Calls a quick-frame function with a complete frame.
Value callQuickFrame(const Value& fn, Value* frame);
// The entry a chain search from `start` finds for the word in `cell`, or
// null; the search goes through the cell's slot cache where that applies.
Value* chainEntryForCell(Context* start, Value& cell);
// Stores v by the set-word `word`, which sits at `at` in block (naming an
// unnamed function after it), as evaluating the set-word does.
void storeSetWord(const Value& word, const Value& block, int32_t at, Value& v);

// The answer of a comparison native for two integers; false for the other
// natives. Each comparison is the set of orderings (less, equal, greater)
// it holds for, as bits 0 to 2, so the answer is one bit lookup.
[[gnu::always_inline]] inline bool integerComparison(int8_t op, int64_t a, int64_t b, bool& yes) {
  static constexpr uint8_t kOrderings[] = {
      0, 0, 0, 0, 0,  // not comparisons: kNoIntegerOp to kIntRemainder
      0b001,          // kIntLesser
      0b100,          // kIntGreater
      0b011,          // kIntLesserOrEqual
      0b110,          // kIntGreaterOrEqual
      0b010,          // kIntEqual
      0b101};         // kIntNotEqual
  static_assert(kIntLesser == 5 && kIntNotEqual == 10);
  unsigned holds = kOrderings[(uint8_t)op];
  if (!holds) return false;
  yes = (holds >> ((a > b) - (a < b) + 1)) & 1;
  return true;
}

// The answer of an arithmetic or comparison native for two integers, as
// the native itself gives it (wrapping arithmetic); false when the native
// must run (a remainder by zero raises).
[[gnu::always_inline]] inline bool integerOp(int8_t op, int64_t a, int64_t b, Value& out) {
  switch (op) {
    case kIntAdd: out = makeInteger((int64_t)((uint64_t)a + (uint64_t)b)); return true;
    case kIntSubtract: out = makeInteger((int64_t)((uint64_t)a - (uint64_t)b)); return true;
    case kIntMultiply: out = makeInteger((int64_t)((uint64_t)a * (uint64_t)b)); return true;
    case kIntRemainder:
      if (b == 0) return false;
      out = makeInteger(b == -1 ? 0 : a % b);
      return true;
    default: {
      bool yes;
      if (!integerComparison(op, a, b, yes)) return false;
      out = makeLogic(yes);
      return true;
    }
  }
}

// Runs a native that has an implementation, with the running-native
// reference set for its refinement lookups.
inline Value callNative(FunctionRecord* f, Value* frame, int count) {
  FunctionRecord* savedNative = gEval.runningNative;
  gEval.runningNative = f;
  Value out = makeNone();
  f->impl(out, frame, count);
  gEval.runningNative = savedNative;
  return out;
}

// Native f (which has an implementation) on a and b, into out (which may
// be a itself), through the integer shortcut when it applies.
[[gnu::always_inline]] inline void callBinaryNative(FunctionRecord* f, const Value& a, const Value& b, Value& out) {
  if (f->integerOp && a.type == Type::Integer && b.type == Type::Integer && integerOp(f->integerOp, a.u.i, b.u.i, out))
    return;
  Value args[2] = {a, b};
  out = callNative(f, args, 2);
}

// An infix native on left and right, into left.
[[gnu::always_inline]] inline void applyOperator(FunctionRecord* f, Value& left, const Value& right) {
  if (f->impl) {
    callBinaryNative(f, left, right, left);
  } else {
    Value args[2] = {left, right};
    left = callFunction(makeFunctionValue(Type::Native, f), args, 2);
  }
}

}  // namespace eval

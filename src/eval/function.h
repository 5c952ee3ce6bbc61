// Function records: the shared record behind function! and native! values,
// spec parsing, making and calling user functions, cloning for objects.
#pragma once
#include <cstdint>
#include "core/context.h"
#include "core/value.h"

namespace core {

// A native's implementation: fills `out` from the argument frame.
using NativeFn = void (*)(Value& out, Value* args, int count);

enum ArgMode : int8_t { kArgEvaluated = 0, kArgLiteral = 1, kArgGet = 2 };

struct Param {
  Symbol* name;
  int8_t mode;
};
struct Refinement {
  Symbol* name;
  int32_t firstArg;   // index into refineArgs
  int32_t argCount;
  int32_t flagSlot;   // frame slot of its flag
};

constexpr int kMaxParams = 255;
constexpr int kMaxRefinements = 64;
constexpr int kMaxRefinementArgs = 256;
constexpr int kMaxLocals = 255;
constexpr int kMaxFrame = 500;   // frame slots passed to a call

struct FunctionRecord {
  Symbol* name;
  Context* defContext;
  Context* ownContext;   // user functions
  Value spec;
  Value body;
  bool isNative;
  bool isInfix;
  bool isRoutine;
  // Function constructors of the script library (func, does, ...): a function
  // they make resolves unbound words where the constructor was called.
  bool transparent;
  int32_t nativeIndex;   // native table row, -1 when none
  NativeFn impl;         // the row's implementation, or null
  void* routine;         // foreign-function record
  int32_t paramCount;
  Param* params;
  int32_t refineCount;
  Refinement* refines;
  int32_t refineArgTotal;
  Param* refineArgs;
  int32_t localCount;
  Symbol** locals;
  int32_t frameSize;     // n + sum(args + 1)
  // Every parameter evaluated and a frame of at most kQuickFrame slots: a
  // call gathers straight into a small local frame.
  bool quickFrame;
  // For the arithmetic and comparison natives: which one, so calls on two
  // integers can be done without calling the native.
  int8_t integerOp;
  // A user function whose body is `do <native> a :b ...`, naming its frame
  // slots in order: the native it passes the frame to, a bit per slot whose
  // value the body evaluates again (a plain word that is no refinement
  // flag), and the body's decoded form then: its series keeps that form
  // until one of its cells changes, so while it has it the body is as it was.
  FunctionRecord* forwardNative;
  uint64_t forwardCheckedSlots;
  const void* forwardBodyCode;
  // Where the body's `do` was last found, and the context shape epoch then.
  core::Value* forwardDoCell;
  uint64_t forwardDoEpoch;
};

// The natives whose integer-integer case the evaluator does itself (the
// natives give the same answers: wrapping arithmetic, plain comparisons).
enum IntegerOp : int8_t {
  kNoIntegerOp, kIntAdd, kIntSubtract, kIntMultiply, kIntRemainder, kIntLesser, kIntGreater,
  kIntLesserOrEqual, kIntGreaterOrEqual, kIntEqual, kIntNotEqual
};

constexpr int kQuickFrame = 8;

}  // namespace core

namespace eval {
using core::Context;
using core::FunctionRecord;
using core::NativeFn;
using core::Param;
using core::Refinement;
using core::Symbol;
using core::Value;
using core::kArgEvaluated;
using core::kArgLiteral;
using core::kArgGet;
using core::kMaxFrame;
using core::kQuickFrame;
using core::IntegerOp;
using core::kNoIntegerOp;
using core::kIntAdd;
using core::kIntSubtract;
using core::kIntMultiply;
using core::kIntRemainder;
using core::kIntLesser;
using core::kIntGreater;
using core::kIntLesserOrEqual;
using core::kIntGreaterOrEqual;
using core::kIntEqual;
using core::kIntNotEqual;

// Fills the parameter lists from a block spec (other specs: no parameters).
void parseSpec(FunctionRecord* f, const Value& spec);
// make function: record, own context and body bound in place.
FunctionRecord* makeFunction(const Value& spec, const Value& body);
// Calls a user function with a gathered frame.
Value callUserFunction(FunctionRecord* f, Value* frame, int count);
// For a user function that only passes its frame on to a native (see
// FunctionRecord::forwardNative): that native when calling it with this
// frame gives exactly what running the body would, else null.
FunctionRecord* forwardTarget(FunctionRecord* f, const Value* frame, int count);
// A copy of a user function for an object made from a prototype.
FunctionRecord* cloneFunctionForObject(FunctionRecord* f, Context* oldObject, Context* newObject);
// Binds every word, set-word and get-word of a block (deeply) whose name has
// an entry in ctx; with `all`, binds every such word whatever ctx holds.
void bindBlock(const Value& block, Context* ctx, bool all);
// Deep copy rebinding words bound to `from` (either pair) to `to`.
Value deepCopyRebind(const Value& block, Context* from1, Context* to1, Context* from2, Context* to2);

}  // namespace eval

// Function natives: func, does, the native constructors (native, action, op,
// routine), infix and apply.
#include "core/gc.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"

namespace natives {
using namespace core;
using eval::gEval;

namespace {

// Passes the first and second arguments, as given, to eval::makeFunction and wraps the result as a
// function! value.
void nFunc(Value& out, Value* args, int) {
  out = makeFunctionValue(Type::Function, eval::makeFunction(args[0], args[1]));
}

// An empty block stands in for the first makeFunction input, so the single argument becomes the
// second.
void nDoes(Value& out, Value* args, int) {
  out = makeFunctionValue(Type::Function, eval::makeFunction(makeBlock(), args[0]));
}

// Shared by native, action, op and routine, so all four build the same kind of native! value from
// their first argument.
void nNative(Value& out, Value* args, int) {
  out = makeFunctionValue(Type::Native, eval::makeUnresolvedNative(args[0]));
}

// Leaves none in out on every early return. A word is replaced by the value found in the current
// context chain. The name must be a string! and the value a function or native; then the name is
// bound in gEval.current.
void nInfix(Value& out, Value* args, int) {
  out = makeNone();
  Value fn = args[1];
  if (fn.type == Type::Word) {
    Value* found = findInChain(gEval.current, fn.u.word.sym);
    if (!found) return;
    fn = *found;
  }
  if (args[0].type != Type::String || (fn.type != Type::Function && fn.type != Type::Native)) return;
  putEntry(gEval.current, intern(textOf(args[0])), fn);
  // Only natives get the flag. It is set through the u.func pointer, so it lands on the function
  // object that fn points to.
  if (fn.type == Type::Native) fn.u.func->isInfix = true;
}

constexpr int kMaxApplyArgs = 64;

void nApply(Value& out, Value* args, int) {
  out = makeNone();
  const Value& fn = args[0];
  if ((fn.type != Type::Function && fn.type != Type::Native) || args[1].type != Type::Block) return;
  // Takes at most 64 block items. Example: frameSize 3 and a block of 5 items give taken 5, so the
  // frame has 6 slots, the first 5 copied. With frameSize 3 and 1 item, the frame has 4 slots and
  // slots 1 to 3 stay none.
  int taken = seriesRemaining(args[1]);
  if (taken > kMaxApplyArgs) taken = kMaxApplyArgs;
  int size = fn.u.func->frameSize > taken ? fn.u.func->frameSize : taken;
  GcVector<Value> frame((size_t)size + 1, makeNone());
  for (int i = 0; i < taken; i++) frame[(size_t)i] = blockAt(args[1])[i];
  out = eval::callFunction(fn, frame.data(), taken);
}

const eval::NativeImpl kFunctionNatives[] = {
    {"func", nFunc}, {"does", nDoes}, {"native", nNative}, {"action", nNative}, {"op", nNative},
    {"routine", nNative}, {"infix", nInfix}, {"apply", nApply},
};
NATIVE_LIST(kFunctionNatives);

}  // namespace
}  // namespace natives

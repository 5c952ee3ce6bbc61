// The protocol of a user function call around running its body: arguments
// into the function's own context, the context's earlier values (those of
// a call still running further out) saved and put back however the body
// ends, and `return` taken.
#pragma once
#include "core/error_trail.h"
#include "eval/eval.h"
#include "eval/function.h"

namespace eval {

constexpr int32_t kLocalSave = 8;  // contexts up to this size are saved on the C stack

// Copies a frame into an own context with two entries of one name, slot by
// name: parameters below `count`, then every refinement flag and argument
// (none past `count`).
void placeArgumentsByName(FunctionRecord* f, Context* own, Value* frame, int count);

inline void placeArguments(FunctionRecord* f, Context* own, Value* frame, int count) {
  if (own->hasDuplicates) return placeArgumentsByName(f, own, frame, count);
  int n = f->paramCount;
  Value* slots = own->values;
  for (int i = 0; i < n && i < count; i++) slots[i] = frame[i];
  for (int i = n; i < f->frameSize; i++) slots[i] = i < count ? frame[i] : core::makeNone();
}

// A call with the own context's values saved in `saved` (room for all of
// them), its result into out; runBody(f, out) runs the body in the own
// context.
template <class RunBody>
[[gnu::always_inline]] inline void runUserFunction(FunctionRecord* f, Value* frame, int count, Value* saved,
                                                  RunBody&& runBody, Value& out) {
  Context* own = f->ownContext;
  const int32_t savedCount = own->count;
  Value* values = own->values;
  // A full frame over distinct names goes in by position as the earlier
  // values come out.
  const bool byPosition = count == f->frameSize && count <= savedCount && !own->hasDuplicates;
  int32_t slot = 0;
  if (byPosition)
    for (; slot < count; slot++) {
      saved[slot] = values[slot];
      values[slot] = frame[slot];
    }
  for (; slot < savedCount; slot++) saved[slot] = values[slot];
  Context* previous = gEval.current;
  Context* previousCaller = own->caller;
  auto restore = [&]() __attribute__((always_inline)) {
    values = own->values;  // the body may have moved them, adding words
    for (int32_t i = 0; i < savedCount; i++) values[i] = saved[i];
    if (own->count != savedCount) core::truncateContext(own, savedCount);
    own->caller = previousCaller;
    gEval.current = previous;
  };
  if (!byPosition) placeArguments(f, own, frame, count);
  own->caller = previous;
  gEval.current = own;
  try {
    runBody(f, out);  // `restore` puts the caller's context back
  } catch (const core::ScriptError&) {
    restore();
    core::noteErrorFunction(f->name);
    throw;
  } catch (...) {
    restore();
    throw;
  }
  restore();
  if (gEval.exitSignal == kExitReturn) {
    gEval.exitSignal = kExitNone;
    out = gEval.returnSlot;
  }
}

}  // namespace eval

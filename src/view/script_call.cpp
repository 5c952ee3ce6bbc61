// Sealed calls into script code: feels, actions and pane functions.
#include "view/script_call.h"
#include <cstdio>
#include <exception>
#include "core/error.h"
#include "core/gc.h"
#include "eval/eval.h"
#include "view/face.h"

namespace view {
using eval::gEval;

namespace {

enum class ErrorLine { Event, Action };

void reportError(ErrorLine kind) {
  const core::ErrorState& e = core::gErrorState;
  const char* id = e.id ? e.id : "?";
  const char* arg = e.arg1 ? e.arg1 : "";
  std::fflush(stdout);
  if (kind == ErrorLine::Event) {
    std::fprintf(stderr, "** View event error: %s %s\n", id, arg);
  } else {
    std::printf("** View action error: %s %s\n", id, arg);
    std::fflush(stdout);
  }
}

// Runs body with the evaluator state saved and everything it raises caught.
// A throw with no catch of the script's own inside the call raises no-catch
// (the catch depth is zero inside), so it is reported like an error.
template <class Body>
bool sealed(ErrorLine kind, Body&& body) {
  eval::SavedState saved;
  const int exitSignal = gEval.exitSignal;
  const Value returnSlot = gEval.returnSlot;
  gEval.exitSignal = eval::kExitNone;
  core::gCatchDepth = 0;
  bool ok = true;
  try {
    body();
  } catch (const core::ScriptError&) {
    ok = false;
  } catch (const core::ThrowSignal&) {
    core::gErrorState = {"no-catch", nullptr, nullptr, nullptr};
    ok = false;
  } catch (const std::bad_alloc&) {
    core::gErrorState = {"no-memory", nullptr, nullptr, nullptr};
    ok = false;
  }
  saved.restore();
  gEval.exitSignal = exitSignal;
  gEval.returnSlot = returnSlot;
  if (!ok) reportError(kind);
  return ok;
}

Value callWithArguments(const Value& fn, const Value* args, int count) {
  const core::FunctionRecord* f = fn.u.func;
  int size = f->frameSize > count ? f->frameSize : count;
  core::GcVector<Value> frame((size_t)size, core::makeNone());
  for (int i = 0; i < count && i < f->paramCount; i++) frame[(size_t)i] = args[i];
  return eval::callFunction(fn, frame.data(), size);
}

bool isCallable(const Value& v) { return v.type == Type::Function || v.type == Type::Native; }

}  // namespace

FeelCall callSealedFunction(const Value& fn, const Value* args, int count) {
  FeelCall call;
  if (!isCallable(fn)) return call;
  call.called = true;
  const Value function = fn;  // the face may be changed by the call
  call.failed = !sealed(ErrorLine::Event, [&] { call.result = callWithArguments(function, args, count); });
  return call;
}

FeelCall callFeel(const Value& face, const char* name, const Value* args, int count) {
  Value* feel = faceField(face, "feel");
  if (!feel || feel->type != Type::Object) return {};
  Value* fn = faceField(*feel, name);
  if (!fn) return {};
  return callSealedFunction(*fn, args, count);
}

void runAction(const Value& face) {
  Value* field = faceField(face, "action");
  if (!field) return;
  const Value action = *field;
  if (action.type == Type::Block) {
    sealed(ErrorLine::Action, [&] { eval::doBlock(action); });
  } else if (isCallable(action)) {
    Value args[2] = {face, core::makeNone()};
    sealed(ErrorLine::Action, [&] { callWithArguments(action, args, 2); });
  }
}

}  // namespace view

// Error and exit natives: try, attempt, catch, throw, disarm, error,
// cause-error, and the exit-signal natives break, return and exit.
#include <string>
#include "core/error.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "text/mold.h"

namespace natives {
using namespace core;
using eval::gEval;

namespace {

const Value& requireBlock(Value* args, const char* native) {
  if (args[0].type != Type::Block && args[0].type != Type::Paren) raiseExpectArg(native, "block", "block!");
  return args[0];
}

void nTry(Value& out, Value* args, int) {
  const Value& block = requireBlock(args, "try");
  if (!eval::guarded([&] { out = eval::doBlock(block); })) out = errorFromState(block);
}

void nAttempt(Value& out, Value* args, int) {
  const Value& block = requireBlock(args, "attempt");
  if (!eval::guarded([&] { out = eval::doBlock(block); })) out = makeNone();
}

void nCatch(Value& out, Value* args, int) {
  const Value& block = requireBlock(args, "catch");
  eval::SavedState saved;
  gCatchDepth++;
  try {
    out = eval::doBlock(block);
  } catch (const ThrowSignal&) {
    saved.restore();
    out = gThrown;
    gThrown = makeNone();
    return;
  }
  gCatchDepth--;
}

void nThrow(Value&, Value* args, int) {
  if (gCatchDepth <= 0) {
    // An error value thrown where nothing catches it is raised as itself, so
    // its message reaches the handler instead of a bare no-catch.
    const ErrorRecord* e = args[0].type == Type::Error ? args[0].u.error : nullptr;
    if (e && e->id) raiseError(e->id, e->args[0], e->args[1]);
    raiseError("no-catch");
  }
  gThrown = args[0];
  throw ThrowSignal{};
}

void nDisarm(Value& out, Value* args, int) { out = disarmError(args[0], gEval.global); }
void nError(Value& out, Value*, int) { out = makeEmptyError(); }

// cause-error type id args: raises an error of that type and id (words, or
// any value by its formed text), so `try` and `attempt` stop it and `catch`
// does not. args is none (no arguments), a block of up to three, or one
// value; each argument is kept as its formed text.
void nCauseError(Value&, Value* args, int) {
  constexpr int kMaxArgs = 3;
  std::string type = text::formText(args[0]);
  std::string id = text::formText(args[1]);
  std::string texts[kMaxArgs];
  const char* argTexts[kMaxArgs] = {};
  const Value& given = args[2];
  int n = 0;
  if (given.type == Type::Block) {
    const Value* cell = blockAt(given);
    for (int32_t i = 0, count = seriesRemaining(given); i < count && n < kMaxArgs; i++)
      texts[n++] = text::formText(cell[i]);
  } else if (given.type != Type::None && given.type != Type::Unset) {
    texts[n++] = text::formText(given);
  }
  for (int i = 0; i < n; i++) argTexts[i] = texts[i].c_str();
  raiseTypedError(type.c_str(), id.c_str(), argTexts);
}

void nBreak(Value& out, Value*, int) {
  gEval.exitSignal = eval::kExitBreak;
  out = makeNone();
}

void nReturn(Value& out, Value* args, int) {
  gEval.returnSlot = args[0];
  gEval.exitSignal = eval::kExitReturn;
  out = args[0];
}

void nExit(Value& out, Value*, int) {
  gEval.returnSlot = makeNone();
  gEval.exitSignal = eval::kExitReturn;
  out = makeNone();
}

const eval::NativeImpl kErrorNatives[] = {
    {"try", nTry},       {"attempt", nAttempt}, {"catch", nCatch}, {"throw", nThrow}, {"disarm", nDisarm},
    {"error", nError},   {"cause-error", nCauseError}, {"break", nBreak},     {"return", nReturn}, {"exit", nExit},
};
NATIVE_LIST(kErrorNatives);

}  // namespace
}  // namespace natives

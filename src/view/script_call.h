// Calls from the window system into script code. Every call is sealed: the
// evaluator's state (current context, running native, catch depth, exit
// signal and return slot) is saved and put back however the call ends, and
// everything it raises stays inside: an error or a `throw` nothing catches
// is reported as one line and the call counts as failed; `break`, `return`
// and `exit` end only the called code. Nothing unwinds through GTK's frames.
#pragma once
#include "core/value.h"

namespace view {
using core::Value;

struct FeelCall {
  bool called = false;   // the feel held a function under that name
  bool failed = false;   // it raised an error (reported)
  Value result = core::makeNone();
};

// Calls the function held in the face's `feel` object under `name`, with
// the given arguments (fewer parameters take the first ones, more get none).
// Errors print "** View event error: ID ARG" on standard error.
FeelCall callFeel(const Value& face, const char* name, const Value* args, int count);
// Calls a function value (a pane function) the same way.
FeelCall callSealedFunction(const Value& fn, const Value* args, int count);
// Runs a face's `action`: a block is evaluated, a function is called with
// the face and none. Errors print "** View action error: ID ARG" on
// standard output.
void runAction(const Value& face);

}  // namespace view

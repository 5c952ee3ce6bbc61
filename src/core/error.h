// Errors and throws. An error is raised with an id and up to two argument
// texts; it unwinds (as a C++ exception) to the innermost handler: `try`,
// `attempt`, a module run or the top level. `throw` unwinds to `catch` the
// same way. The raised texts live in the process-wide error state, not in the
// exception object, so the collector always sees them.
#pragma once
#include <cstdint>
#include "core/value.h"

namespace core {

// What `try` turns an error into, and what an `error!` cell points to.
struct ErrorRecord {
  int32_t code;
  const char* type;    // "math", "script", "access", "user"; may be null
  const char* id;
  const char* args[3];
  int32_t kinds[3];    // 0 none, 1 lit-word, 2 string, 3 datatype block, 4 word
  Value near;          // the block given to `try`, or none
  const char* message; // text given by `make error!`, or null
};
enum ArgKind { kArgNone = 0, kArgLitWord = 1, kArgString = 2, kArgTypes = 3, kArgWord = 4 };

// The process-wide error state: texts of the last raise (null = absent).
struct ErrorState {
  const char* id;
  const char* arg1;
  const char* arg2;
  const char* arg3;  // expected datatype names with expect-arg; a third argument of cause-error
  const char* type;  // the error type a script named with cause-error; null: derived from the id
};
extern ErrorState gErrorState;

struct ScriptError {};    // unwinds to the innermost error handler
struct ThrowSignal {};    // unwinds to the innermost catch; value in gThrown
extern Value gThrown;
extern int gCatchDepth;   // catches currently active

// Called at every raise before unwinding (the error trace diagnostic).
extern void (*gRaiseHook)();

[[noreturn]] void raiseError(const char* id, const char* arg1 = nullptr, const char* arg2 = nullptr);
// Sets the error state to no-memory (no arguments) for an allocation that
// failed with std::bad_alloc, which handlers take as this error. Allocates
// nothing: the texts are constants.
void noteNoMemory();
// expect-arg naming the native, the argument and the accepted types.
[[noreturn]] void raiseExpectArg(const char* native, const char* arg, const char* types);
// Raises an error of a type and id a script chose (`cause-error`): `try`
// gives an error! of that type and id with the arguments as strings.
[[noreturn]] void raiseTypedError(const char* type, const char* id, const char* const args[3]);
// Prints "** Script error: id arg1 arg2" for the current error state.
void printScriptError();

// A user error made by `make error! text`: code 800, type user, id message,
// the text as its message and first argument.
Value makeUserError(const char* message);
// Builds the error! value `try` returns from the current error state.
Value errorFromState(const Value& nearBlock);
// The error! value of the `error` native: every field zero.
Value makeEmptyError();
// `disarm`: an error! becomes an object of its fields; other values unchanged.
Value disarmError(const Value& v, Context* global);
// Copies text into collected memory (for error texts and the like).
const char* gcStrdup(const char* s);

}  // namespace core

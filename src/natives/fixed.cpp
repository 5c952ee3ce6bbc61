// Natives whose answer does not depend on their arguments: they return none,
// their first argument, true, false or an empty block.
#include "core/series.h"
#include "eval/registry.h"

namespace natives {
using namespace core;

namespace {

// Each answer has the native signature (result, arguments, count) and ignores the count, so the
// same result comes back however the native was called.
void answerNone(Value& out, Value*, int) { out = makeNone(); }
// Reads args[0] without checking the count, so it relies on being called with at least one
// argument slot; protect, else, hide and the rest hand back that value unchanged.
void answerFirst(Value& out, Value* args, int) { out = args[0]; }
void answerTrue(Value& out, Value*, int) { out = makeLogic(true); }
void answerFalse(Value& out, Value*, int) { out = makeLogic(false); }

// Maps each native's name to one of the four fixed answers, so many names share one function; a
// name moved between groups changes only its result.
const eval::NativeImpl kFixedNatives[] = {
    {"read-io", answerNone},   {"write-io", answerNone},  {"update", answerNone},
    {"query", answerNone},     {"access-os", answerNone}, {"browse", answerNone},
    {"set-browser-path", answerNone}, {"do-browser", answerNone}, {"get-modes", answerNone},
    {"set-modes", answerNone}, {"create-link", answerNone}, {"comment", answerNone},
    {"trace", answerNone},
    {"view", answerNone},      {"layout", answerNone},
    {"protect", answerFirst},  {"unprotect", answerFirst}, {"encloak", answerFirst},
    {"decloak", answerFirst},  {"unbind", answerFirst},   {"new-line", answerFirst},
    {"alias", answerFirst},    {"secure", answerFirst},   {"stylize", answerFirst},
    {"entab", answerFirst},    {"detab", answerFirst},    {"else", answerFirst},
    {"path", answerFirst},     {"hide", answerFirst},
    {"bound?", answerTrue},    {"script?", answerTrue},
    {"event?", answerFalse},   {"connected?", answerFalse}, {"new-line?", answerFalse},
    {"input?", answerFalse},
};
NATIVE_LIST(kFixedNatives);

}  // namespace
}  // namespace natives

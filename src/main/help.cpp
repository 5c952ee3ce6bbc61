// The built-in `help` native (the script library normally replaces it).
#include <cstdio>
#include <string>
#include "eval/eval.h"
#include "eval/registry.h"
#include "text/mold.h"

namespace console {
using namespace core;

namespace {

// Native body for `help`. It always returns none and prints to standard output, choosing by the
// argument's datatype: none or unset prints the usage text, a word is looked up and described, and
// any other value is molded and printed.
void nHelp(Value& out, Value* args, int) {
  out = makeNone();
  const Value& v = args[0];
  if (v.type == Type::None || v.type == Type::Unset) {
    std::printf("PLEXA 2 clone -- help\n  help word        show information about a word\n"
                "  help             this message\n  Type  help print  to try it.\n");
  } else if (v.type == Type::Word) {
    const char* name = v.u.word.sym->text;
    // The lookup follows the current context's chain, so a word bound locally is found before a
    // global one; null means no context in that chain defines it.
    Value* found = findInChain(eval::gEval.current, v.u.word.sym);
    if (!found) {
      std::printf("%s: undefined\n", name);
    } else if (found->type == Type::Native) {
      const FunctionRecord* f = found->u.func;
      std::printf("USAGE:\n\t%s", name);
      // The usage line lists the parameters, then each refinement followed by its own arguments.
      // Those arguments sit in refineArgs from firstArg on; a refinement with firstArg 2 and
      // argCount 2 prints refineArgs[2] and refineArgs[3].
      for (int i = 0; i < f->paramCount; i++) std::printf(" %s", f->params[i].name->text);
      for (int r = 0; r < f->refineCount; r++) {
        std::printf(" /%s", f->refines[r].name->text);
        for (int a = 0; a < f->refines[r].argCount; a++)
          std::printf(" %s", f->refineArgs[f->refines[r].firstArg + a].name->text);
      }
      std::printf("\nDESCRIPTION:\n\t%s is a native value.\n", name);
    } else if (found->type == Type::Function) {
      std::printf("%s is a function value.\n", name);
    } else {
      std::printf("%s is a %s value: %s\n", name, typeName((int)found->type), text::moldText(*found).c_str());
    }
  } else {
    std::printf("%s\n", text::moldText(v).c_str());
  }
  // Flushing makes the text appear before any later prompt or error output.
  std::fflush(stdout);
}

// A one-entry table that binds the name help to nHelp.
const eval::NativeImpl kHelpNatives[] = {{"help", nHelp}};
NATIVE_LIST(kHelpNatives);

}  // namespace
}  // namespace console

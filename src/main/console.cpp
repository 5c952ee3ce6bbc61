// Command-line options, running a script file or a --do line, and the
// console loop with its ">> " prompt and "== " result lines.
#include "main/console.h"
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>
#include "core/error.h"
#include "eval/eval.h"
#include "host/script_io.h"
#include "main/line_input.h"
#include "main/startup.h"
#include "text/mold.h"
#include "text/scan.h"

namespace console {
using namespace core;

namespace {

constexpr size_t kLineBuffer = 8192;  // a longer line is handled in pieces

int runScript(const char* file) {
  Value header = makeNone();
  Value block;
  try {
    block = host::loadScriptFile(file, &header);
  } catch (const ScriptError&) {
    printScriptError();
    return 1;
  }
  if (header.type == Type::Block) host::setScriptHeader(header);
  startup::evaluateTopLevel(block);
  return 0;
}

int runConsole() {
  std::string line;
  for (;;) {
    if (!lineinput::readLine(">> ", line, kLineBuffer - 1)) return 0;
    if (line.empty()) continue;
    Value result = startup::evaluateTopLevel(text::scanText(line));
    if ((int)result.type >= (int)Type::Logic) {
      std::string m = text::moldText(result);
      std::printf("== %s\n", m.c_str());
      std::fflush(stdout);
    }
  }
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  std::printf("PLEXA 2 clone -- %s (%s)\n", kVersionText, kBuildText);
  std::fflush(stdout);
  if (argc <= 1) return runConsole();
  for (int i = 1; i < argc; i++) {
    const char* a = argv[i];
    if (a[0] != '-') return runScript(a);
    if (std::strcmp(a, "-s") == 0) {
      if (i + 1 < argc) return runScript(argv[i + 1]);
    } else if (std::strcmp(a, "--do") == 0) {
      if (i + 1 < argc) {
        startup::evaluateTopLevel(text::scanText(argv[i + 1]));
        return 0;
      }
    } else if (std::strcmp(a, "-v") == 0 || std::strcmp(a, "--version") == 0) {
      std::printf("PLEXA/View %s (%s)\n", kVersionText, kBuildText);
      return 0;
    } else if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0) {
      std::printf("Usage: plexa-view [options] [script]\n  -s file   run script\n  -q        quiet\n  --do code run code\n");
      return 0;
    }
  }
  return 0;
}

}  // namespace console

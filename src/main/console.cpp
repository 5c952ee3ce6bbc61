// Command-line options, running a script file or a --do line, and the
// console loop with its ">> " prompt and "== " result lines.
#include "main/console.h"
#include <strings.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "eval/eval.h"
#include "host/script_io.h"
#include "main/error_report.h"
#include "main/line_input.h"
#include "main/startup.h"
#include "text/line_table.h"
#include "text/mold.h"
#include "text/open_text.h"
#include "text/scan.h"

namespace console {
using namespace core;

namespace {

constexpr size_t kLineBuffer = 8192;  // a longer line is handled in pieces
constexpr char kContinuationPrompt[] = ".. ";

// system/options/args and system/script/args: the arguments after the
// script file, as strings.
void setScriptArguments(char** first, char** end) {
  Value* system = eval::globalValue("system");
  if (!system || system->type != Type::Object) return;
  for (const char* holder : {"options", "script"}) {
    Value* object = findValue(system->u.context, intern(holder));
    if (!object || object->type != Type::Object) continue;
    Value args = makeBlock((int32_t)(end - first) + 1);
    for (char** a = first; a != end; a++) appendCell(args.u.series, makeString(*a));
    putEntry(object->u.context, intern("args"), args);
  }
}

// Exit status of a script file or --do line: 1 when an error stopped it. The
// text is scanned under the top-level handler, so a syntax error in it is
// reported like any other error.
int runScript(const char* file) {
  host::ScriptText script;
  try {
    script = host::readScriptText(file);
  } catch (const ScriptError&) {
    printScriptError();
    return 1;
  }
  Value result;
  bool ok = startup::evaluateTopLevel(
      [&] {
        Value header = makeNone();
        Value block = text::scanSource(script.text, file, script.firstLine, text::SourceKind::MainScript,
                                       text::Reading::Code, &header);
        if (header.type == Type::Block) host::setScriptHeader(header);
        return block;
      },
      result, ErrorWhere::WithFile);
  return ok ? 0 : 1;
}

int runDoLine(const char* code) {
  Value result;
  bool ok = startup::evaluateTopLevel(
      [code] { return text::scanSource(code, nullptr, 1, text::SourceKind::Loaded, text::Reading::Code); }, result,
      ErrorWhere::WithFile);
  return ok ? 0 : 1;
}

void printBanner() {
  std::printf("PLEXA 2 clone -- %s (%s)\n", kVersionText, kBuildText);
  std::fflush(stdout);
}

// Tab completion: the words of the global context that start with the
// prefix (ignoring letter case, as lookup does), sorted, each once.
std::vector<std::string> globalWordsStartingWith(std::string_view prefix) {
  std::vector<std::string> words;
  const Context* g = eval::gEval.global;
  for (int32_t i = 0; i < g->count; i++) {
    std::string_view name = g->names[i]->view();
    if (name.size() >= prefix.size() && strncasecmp(name.data(), prefix.data(), prefix.size()) == 0)
      words.emplace_back(name);
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

// On a terminal an entry that leaves a block, paren or string open goes on
// over further lines, read with the continuation prompt.
void readContinuation(std::string& entry) {
  std::string more;
  while (text::leavesOpen(entry) && lineinput::readLine(kContinuationPrompt, more, kLineBuffer - 1)) {
    entry += '\n';
    entry += more;
  }
}

// Errors at the prompt do not end the session, which always ends with 0.
// Only a terminal gets multi-line entries and the lines that say where an
// error happened: piped input is read and reported as it always has been.
int runConsole() {
  const bool terminal = lineinput::onTerminal();
  lineinput::startEditing(globalWordsStartingWith);
  std::string line;
  for (;;) {
    if (!lineinput::readLine(">> ", line, kLineBuffer - 1)) return 0;
    if (terminal) readContinuation(line);
    if (line.empty()) continue;
    Value block = terminal ? text::scanSource(line, nullptr, 1, text::SourceKind::Loaded, text::Reading::Data) : text::scanText(line);
    Value result;
    startup::evaluateTopLevel(block, result, terminal ? ErrorWhere::WithoutFile : ErrorWhere::Nothing);
    if ((int)result.type >= (int)Type::Logic) {
      std::string m = text::moldText(result);
      std::printf("== %s\n", m.c_str());
      std::fflush(stdout);
    }
  }
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  // Standard output belongs to the script: the banner is only printed for
  // the interactive console (unless -q) and with --version.
  bool quiet = false;
  for (int i = 1; i < argc; i++) {
    const char* a = argv[i];
    if (a[0] != '-') {
      setScriptArguments(argv + i + 1, argv + argc);
      return runScript(a);
    }
    if (std::strcmp(a, "-s") == 0) {
      if (i + 1 < argc) {
        setScriptArguments(argv + i + 2, argv + argc);
        return runScript(argv[i + 1]);
      }
    } else if (std::strcmp(a, "--do") == 0) {
      if (i + 1 < argc) return runDoLine(argv[i + 1]);
    } else if (std::strcmp(a, "-q") == 0 || std::strcmp(a, "--quiet") == 0) {
      quiet = true;
    } else if (std::strcmp(a, "-v") == 0 || std::strcmp(a, "--version") == 0) {
      printBanner();
      std::printf("PLEXA/View %s (%s)\n", kVersionText, kBuildText);
      return 0;
    } else if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0) {
      std::printf("Usage: plexa-view [options] [script]\n  -s file   run script\n  -q        quiet\n  --do code run code\n");
      return 0;
    }
  }
  if (!quiet) printBanner();
  return runConsole();
}

}  // namespace console

// script-runner: runs script tests, one interpreter per file, and reports
// each file that breaks an expectation with the line of that expectation.
//
//   script-runner --interpreter PATH [--timeout SECONDS] FILE...
//
// Exit status: 0 when every file passes, 1 when one fails, 2 on bad usage.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "check.h"
#include "child_process.h"
#include "script_directives.h"

namespace {

constexpr int kDefaultTimeoutSeconds = 60;
// Enough captured output to see what went wrong without flooding the log.
constexpr size_t kMaxShownLines = 60;

int usage() {
  std::fprintf(stderr, "usage: script-runner --interpreter PATH [--timeout SECONDS] FILE...\n");
  return 2;
}

std::string absolutePath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

void showCaptured(const char* title, const std::string& text) {
  std::vector<std::string> lines = runner::splitLines(text);
  std::printf("--- %s (%zu lines) ---\n", title, lines.size());
  for (size_t i = 0; i < lines.size() && i < kMaxShownLines; ++i)
    std::printf("%s\n", lines[i].c_str());
  if (lines.size() > kMaxShownLines)
    std::printf("... %zu more lines\n", lines.size() - kMaxShownLines);
}

// Runs one test file; prints PASS or FAIL with the details. Returns true on pass.
bool runTest(const std::string& path, const std::string& interpreter, int timeoutSeconds) {
  runner::ScriptDirectives directives;
  std::string error;
  if (!runner::readScriptDirectives(path, directives, error)) {
    std::printf("FAIL %s\n%s\n", path.c_str(), error.c_str());
    return false;
  }
  std::string full = absolutePath(path);
  size_t slash = full.rfind('/');
  runner::ProcessRequest request;
  request.program = interpreter;
  request.args = directives.args;
  if (directives.passFile) request.args.push_back(full.substr(slash + 1));
  request.workDir = full.substr(0, slash == 0 ? 1 : slash);
  request.hasStdin = directives.hasStdin;
  request.stdinText = directives.stdinText;
  request.env = directives.env;
  request.unsetPrefixes = {
      "P2_"};  // diagnostics switched on in the caller's shell would change the output
  request.timeoutSeconds = timeoutSeconds;

  runner::ProcessResult run = runner::runProcess(request);
  std::vector<runner::Failure> failures = runner::checkRun(directives, run, timeoutSeconds);
  if (failures.empty()) {
    std::printf("PASS %s\n", path.c_str());
    return true;
  }
  std::stable_sort(
      failures.begin(), failures.end(),
      [](const runner::Failure& a, const runner::Failure& b) { return a.line < b.line; });
  std::printf("FAIL %s\n", path.c_str());
  for (const runner::Failure& failure : failures) {
    if (failure.line > 0)
      std::printf("%s:%d: %s\n", path.c_str(), failure.line, failure.message.c_str());
    else
      std::printf("%s: %s\n", path.c_str(), failure.message.c_str());
  }
  showCaptured("stdout", run.out);
  showCaptured("stderr", run.err);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string interpreter;
  int timeoutSeconds = kDefaultTimeoutSeconds;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--interpreter" && i + 1 < argc) {
      interpreter = argv[++i];
    } else if (arg == "--timeout" && i + 1 < argc) {
      timeoutSeconds = std::atoi(argv[++i]);
      if (timeoutSeconds <= 0) return usage();
    } else if (arg.rfind("--", 0) == 0) {
      return usage();
    } else {
      files.push_back(arg);
    }
  }
  if (interpreter.empty() || files.empty()) return usage();
  interpreter = absolutePath(interpreter);

  int passed = 0;
  for (const std::string& file : files)
    passed += runTest(file, interpreter, timeoutSeconds) ? 1 : 0;
  int failed = static_cast<int>(files.size()) - passed;
  if (files.size() > 1) std::printf("%d passed, %d failed\n", passed, failed);
  std::fflush(stdout);
  return failed == 0 ? 0 : 1;
}

// Judging one run against a test file's expectations.
#pragma once

#include <string>
#include <vector>

#include "child_process.h"
#include "script_directives.h"

namespace runner {

// One broken expectation: the test-file line it comes from (0 when none
// applies) and a message that may span several lines.
struct Failure {
  int line;
  std::string message;
};

// Output lines with trailing white space removed; a final line feed does not
// start another line.
std::vector<std::string> splitLines(const std::string& text);

// Standard output must match the expected lines exactly,
// the expected stderr lines must occur in order, the exit status must match,
// and the run must not crash, time out or carry a sanitizer report. At most
// one failure is given per kind, the first one found.
std::vector<Failure> checkRun(const ScriptDirectives& directives, const ProcessResult& run, int timeoutSeconds);

}  // namespace runner

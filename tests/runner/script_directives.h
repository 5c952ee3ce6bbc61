// Script-test directives: what a test file expects, read from its comment lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace runner {

// One expected line together with the file line that asked for it.
struct Expectation {
  int line;
  std::string text;
};

// Everything a test file asks of one interpreter run.
struct ScriptDirectives {
  std::vector<Expectation> stdoutLines;  // "; expect:" in order
  std::vector<Expectation> stderrLines;  // "; expect-stderr:" in order
  int exitStatus = 0;                    // "; expect-exit:"
  int exitLine = 0;                      // file line of "; expect-exit:", 0 when defaulted
  std::vector<std::string> args;         // "; args:" tokens, placed before the file name
  bool passFile = true;                  // "; no-file" clears it: run the console instead
  bool hasStdin = false;                 // any "; stdin:" line seen
  std::string stdinText;                 // "; stdin:" lines joined with LF
  std::vector<std::pair<std::string, std::string>> env;  // "; env: NAME=VALUE"
};

// Reads the directives of the file at path. Returns false with a message in
// error when the file cannot be read or holds a malformed directive.
bool readScriptDirectives(const std::string& path, ScriptDirectives& directives, std::string& error);

// Removes trailing spaces, tabs, CR and other white space.
std::string trimRight(const std::string& text);

}  // namespace runner

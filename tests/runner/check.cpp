// Judging one run against a test file's expectations: standard output line by
// line, standard error as an ordered subsequence, exit status, crashes.
#include "check.h"

#include <cstring>

namespace runner {

namespace {

// Markers that the address and undefined-behaviour sanitizers write.
constexpr const char* kSanitizerMarkers[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                             ": runtime error: "};

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The two indented lines under a failure: what was wanted, what came.
std::string wantedGot(const std::string& wanted, const std::string& got) {
  return "\n  expected: " + wanted + "\n  actual:   " + got;
}

// Compares line by line and stops at the first missing or differing line, so stdout yields at most
// one failure; surplus output is only looked for once every expected line has matched.
void checkStdout(const ScriptDirectives& directives, const std::vector<std::string>& actual,
                 std::vector<Failure>& failures) {
  const auto& expected = directives.stdoutLines;
  for (size_t i = 0; i < expected.size(); ++i) {
    std::string number = std::to_string(i + 1);
    if (i >= actual.size()) {
      failures.push_back(
          {expected[i].line, "stdout line " + number + " missing" +
                                 wantedGot(quoted(expected[i].text), "end of output")});
      return;
    }
    if (actual[i] != expected[i].text) {
      failures.push_back(
          {expected[i].line, "stdout line " + number + " differs" +
                                 wantedGot(quoted(expected[i].text), quoted(actual[i]))});
      return;
    }
  }
  size_t extra = expected.size();
  if (extra < actual.size()) {
    // The surplus belongs to no directive, so it is tied to the last expected line, or to 0 when
    // none was expected.
    int line = expected.empty() ? 0 : expected.back().line;
    failures.push_back({line, "unexpected stdout line " + std::to_string(expected.size() + 1) +
                                  wantedGot("end of output", quoted(actual[extra]))});
  }
}

// Each expected line is searched for only after the previous match, so unrelated lines in between
// are skipped but order is kept: with expected A, B and actual B, A, X, A matches at 1, the search
// for B starts at 2 and fails.
void checkStderr(const ScriptDirectives& directives, const std::vector<std::string>& actual,
                 std::vector<Failure>& failures) {
  size_t at = 0;
  for (const Expectation& want : directives.stderrLines) {
    while (at < actual.size() && actual[at] != want.text) ++at;
    if (at == actual.size()) {
      failures.push_back(
          {want.line, "stderr line not found (in this order)\n  expected: " + quoted(want.text)});
      return;
    }
    // Stepping past the match means a repeated expected line needs its own later occurrence.
    ++at;
  }
}

// Only the first line that carries a marker is reported.
void checkSanitizers(const std::vector<std::string>& errLines, std::vector<Failure>& failures) {
  for (const std::string& line : errLines)
    for (const char* marker : kSanitizerMarkers)
      if (line.find(marker) != std::string::npos) {
        failures.push_back({0, "sanitizer report on stderr: " + line});
        return;
      }
}

}  // namespace

// For "a\nb\n" the loop takes "a" and "b", then start reaches the size and stops, giving two
// lines; empty text gives none.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(trimRight(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

std::vector<Failure> checkRun(const ScriptDirectives& directives, const ProcessResult& run,
                              int timeoutSeconds) {
  std::vector<Failure> failures;
  // A run that never started has no output or status worth judging.
  if (!run.launchError.empty()) {
    failures.push_back({0, "cannot start: " + run.launchError});
    return failures;
  }
  std::vector<std::string> errLines = splitLines(run.err);
  checkSanitizers(errLines, failures);  // first: the root cause of what follows
  // These outcomes exclude one another: after a time-out or the capture cap runProcess returns
  // before reading any status.
  if (run.timedOut)
    failures.push_back({0, "timed out after " + std::to_string(timeoutSeconds) + " s; killed"});
  else if (run.outputCapped)
    failures.push_back({0, "output exceeds the capture limit; killed"});
  else if (run.signal != 0)
    failures.push_back(
        {0, "killed by signal " + std::to_string(run.signal) + " (" + strsignal(run.signal) + ")"});
  else if (run.exitStatus != directives.exitStatus)
    failures.push_back({directives.exitLine, "exit status " + std::to_string(run.exitStatus) +
                                                 ", expected " + std::to_string(directives.exitStatus) +
                                                 (directives.exitLine ? "" : " (the default)")});
  // Output is still checked after a crash, so the report shows how far the run got.
  checkStdout(directives, splitLines(run.out), failures);
  checkStderr(directives, errLines, failures);
  return failures;
}

}  // namespace runner

// Running one program to completion: fed standard input, captured output,
// bounded by a time-out, killed with its whole process group when it overstays.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace runner {

struct ProcessRequest {
  std::string program;            // absolute path (the child changes directory first)
  std::vector<std::string> args;  // argv[1..]
  std::string workDir;
  bool hasStdin = false;  // false: standard input is /dev/null
  std::string stdinText;
  std::vector<std::pair<std::string, std::string>> env;  // set on top of the inherited environment
  std::vector<std::string> unsetPrefixes;  // inherited variables starting so are removed
  int timeoutSeconds = 60;
};

struct ProcessResult {
  std::string out;
  std::string err;
  int exitStatus = -1;  // valid when the child exited normally
  int signal = 0;       // the signal that ended it, 0 when it exited
  bool timedOut = false;
  bool outputCapped = false;  // it wrote more than the capture limit and was killed
  std::string launchError;    // non-empty when the program could not be started
};

ProcessResult runProcess(const ProcessRequest& request);

}  // namespace runner

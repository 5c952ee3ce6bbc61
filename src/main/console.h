// The command line and the interactive console.
#pragma once

namespace console {

constexpr const char* kVersionText = "2.7.8.3.1";
constexpr const char* kBuildText = "deda9-2026-11-10";

// Prints the banner, handles the options, runs a script, a --do line or the
// console loop; returns the process exit status.
int runCommandLine(int argc, char** argv);

}  // namespace console

// The command line and the interactive console.
#pragma once

namespace console {

constexpr const char* kVersionText = "2.7.8.3.1";
constexpr const char* kBuildText = "deda9-2026-11-10";

// Handles the options and runs a script, a --do line or the console loop
// (which alone starts with the banner); returns the process exit status.
int runCommandLine(int argc, char** argv);

}  // namespace console

// Console and process natives: writing to standard output (print, prin,
// probe), reading a line of input (read-input), the environment (get-env,
// set-env, list-env), starting other programs (run, launch) and ending the
// process (quit, halt). Every native that writes flushes standard output.
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "core/error.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "host/path_resolve.h"
#include "text/mold.h"

extern char** environ;

namespace host {
using core::Type;
using core::Value;

namespace {

// Program name given to a launched interpreter when the running one's own
// path cannot be read.
constexpr char kFallbackProgramName[] = "plexa-view";

void writeOut(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// The formed text print and prin write: a block is reduced first.
std::string printedText(const Value& v) {
  return text::formText(v.type == Type::Block ? eval::reduceBlock(v) : v);
}

void nPrint(Value& out, Value* args, int) {
  writeOut(printedText(args[0]) + "\n");
  out = core::makeNone();
}

void nPrin(Value& out, Value* args, int) {
  writeOut(printedText(args[0]));
  out = core::makeNone();
}

void nProbe(Value& out, Value* args, int) {
  writeOut(text::moldText(args[0]) + "\n");
  out = args[0];
}

// read-input /hide: one line of standard input without its line feed, or
// none at the end of input. With /hide a terminal does not echo the line.
void nReadInput(Value& out, Value* args, int count) {
  bool hide = eval::hasRefinement(args, count, "hide") && isatty(STDIN_FILENO);
  std::fflush(stdout);
  termios saved;
  if (hide && tcgetattr(STDIN_FILENO, &saved) == 0) {
    termios quiet = saved;
    quiet.c_lflag &= ~(tcflag_t)ECHO;
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  } else {
    hide = false;
  }
  char* line = nullptr;
  size_t capacity = 0;
  ssize_t length = getline(&line, &capacity, stdin);
  if (hide) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    writeOut("\n");  // the unechoed line feed
  }
  out = core::makeNone();
  if (length >= 0) {
    if (length > 0 && line[length - 1] == '\n') length--;
    out = core::makeString(std::string_view(line, (size_t)length));
  }
  std::free(line);
}

// get-env name: the variable's value, or none when it is not set or the
// name holds NUL.
void nGetEnv(Value& out, Value* args, int) {
  std::string name = text::formText(args[0]);
  const char* value = passesWhole(name) ? std::getenv(name.c_str()) : nullptr;
  out = value ? core::makeString(value) : core::makeNone();
}

// set-env name value: an empty value removes the variable. Failures (such as
// a name holding `=`, or a name or value holding NUL, which change nothing)
// are not reported.
void nSetEnv(Value& out, Value* args, int) {
  std::string name = text::formText(args[0]);
  std::string value = text::formText(args[1]);
  out = core::makeNone();
  if (!passesWhole(name) || !passesWhole(value)) return;
  if (value.empty())
    unsetenv(name.c_str());
  else
    setenv(name.c_str(), value.c_str(), 1);
  out = core::makeNone();
}

void nListEnv(Value& out, Value*, int) { out = core::makeBlock(1); }

// Children started by run and launch are not waited for; the finished ones
// are collected at the next start so none lingers as a zombie.
std::vector<pid_t> gChildren;

void reapFinishedChildren() {
  std::vector<pid_t> running;
  for (pid_t pid : gChildren)
    if (waitpid(pid, nullptr, WNOHANG) == 0) running.push_back(pid);
  gChildren.swap(running);
}

// Starts a program with the given argument vector and no shell in between;
// with searchPath the program name is looked up in PATH. False when the
// process could not be started.
bool startProcess(const std::string& program, const std::vector<std::string>& argv, bool searchPath) {
  reapFinishedChildren();
  std::fflush(stdout);
  std::vector<char*> cargv;
  for (const std::string& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);
  pid_t pid;
  int rc = searchPath ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, cargv.data(), environ)
                      : posix_spawn(&pid, program.c_str(), nullptr, nullptr, cargv.data(), environ);
  if (rc != 0) return false;
  gChildren.push_back(pid);
  return true;
}

// Hands a file or URL to the desktop's default handler.
void openWithDesktop(const std::string& target) { startProcess("xdg-open", {"xdg-open", target}, true); }

// The text run and launch pass on: a string!, file! or url! from its
// position, any other value formed.
std::string targetText(const Value& v) {
  if (v.type == Type::String || v.type == Type::File || v.type == Type::Url) return std::string(core::textOf(v));
  return text::formText(v);
}

// run target /as suffix: opens the target with the desktop's handler; the
// outcome is not reported. A target holding NUL is not opened.
void nRun(Value& out, Value* args, int) {
  out = core::makeNone();
  if (args[0].type == Type::None) return;
  std::string target = targetText(args[0]);
  if (passesWhole(target)) openWithDesktop(target);
}

[[noreturn]] void endProcess(int status) {
  std::fflush(stdout);
  std::exit(status);
}

// launch value /install /uninstall /quit (others accepted and ignored):
// starts the running interpreter again with "-s" and the value as separate
// arguments, so no argument can change what runs. /as-is has no quoting to
// drop: the value is one argument either way. When the process cannot be
// started the value (or the program) is handed to the desktop's handler.
// A value holding NUL starts nothing (and does not quit).
void nLaunch(Value& out, Value* args, int count) {
  bool install = eval::hasRefinement(args, count, "install");
  bool uninstall = eval::hasRefinement(args, count, "uninstall");
  bool quit = eval::hasRefinement(args, count, "quit");
  char self[PATH_MAX];
  ssize_t selfLength = readlink("/proc/self/exe", self, sizeof self - 1);
  bool known = selfLength > 0;
  std::string program = known ? std::string(self, (size_t)selfLength) : kFallbackProgramName;
  std::vector<std::string> argv{program};
  if (install)
    argv.push_back("-i");
  else if (uninstall)
    argv.push_back("-u");
  bool hasTarget = args[0].type != Type::None;
  out = core::makeNone();
  if (hasTarget && !passesWhole(targetText(args[0]))) return;  // nothing is started
  if (hasTarget) {
    argv.push_back("-s");
    argv.push_back(targetText(args[0]));
  }
  // /proc/self/exe runs this very binary even if its file has been replaced.
  if (!startProcess(known ? "/proc/self/exe" : program, argv, !known))
    openWithDesktop(hasTarget ? argv.back() : program);
  out = core::makeNone();
  if (quit) endProcess(0);
}

// quit /return status: ends the process with status 0, or with the given
// status, an integer from 0 to 255 (anything else raises invalid-arg).
void nQuit(Value&, Value* args, int count) {
  int slot;
  if (!eval::hasRefinement(args, count, "return", &slot)) endProcess(0);
  const Value& status = args[slot];
  if (status.type != Type::Integer || status.u.i < 0 || status.u.i > 255) core::raiseError("invalid-arg", "return");
  endProcess((int)status.u.i);
}
void nHalt(Value&, Value*, int) { endProcess(0); }

const eval::NativeImpl kConsoleNatives[] = {
    {"print", nPrint},     {"prin", nPrin},         {"probe", nProbe},
    {"read-input", nReadInput},
    {"get-env", nGetEnv},  {"set-env", nSetEnv},    {"list-env", nListEnv},
    {"run", nRun},         {"launch", nLaunch},
    {"quit", nQuit},       {"halt", nHalt},
};
NATIVE_LIST(kConsoleNatives);

}  // namespace
}  // namespace host

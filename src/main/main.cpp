// plexa-view: sets up the collector, then builds the world and runs the
// command line on an interpreter thread with a large stack, so that deep
// recursion ends in a stack-overflow error rather than a crash.
#include <pthread.h>
#include <cstdio>
#include <cstdlib>
#include "core/error.h"
#include "core/gc.h"
#include "main/console.h"
#include "main/startup.h"

namespace {

constexpr size_t kInterpreterStack = size_t(1) << 30;  // reserved, touched on demand

struct Run {
  int argc;
  char** argv;
  int status;
};

void* interpreterMain(void* p) {
  auto* run = static_cast<Run*>(p);
  try {
    startup::buildWorld();
  } catch (const core::ScriptError&) {
    core::printScriptError();
    run->status = 1;
    return nullptr;
  }
  run->status = console::runCommandLine(run->argc, run->argv);
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  GC_INIT();
  GC_allow_register_threads();
  GC_expand_hp(size_t(32) << 20);
  Run run{argc, argv, 0};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kInterpreterStack);
  pthread_t thread;
  if (pthread_create(&thread, &attr, interpreterMain, &run) != 0) interpreterMain(&run);
  else pthread_join(thread, nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  return run.status;
}

// plexa-view: sets up the collector, then builds the world and runs the
// command line on an interpreter thread with a large stack, so that deep
// recursion ends in a stack-overflow error rather than a crash.
#include <cstdlib>
#include <pthread.h>
#include <cstdio>
#include "core/error.h"
#include "core/gc.h"
#include "eval/eval.h"
#include "main/console.h"
#include "main/startup.h"

// Where the loader left the main thread's stack pointer, above every frame
// of the program (glibc's loader exports it).
extern "C" void* __libc_stack_end;

namespace {

constexpr size_t kInterpreterStack = size_t(1) << 30;  // reserved, touched on demand
// What nested evaluation may use of it, the rest being room for the natives
// and the error path: enough for tens of thousands of nested calls, while a
// runaway recursion ends within a fraction of a second and a few tens of
// megabytes (a deeper bound costs time too: the collector scans the whole
// stack in use). Sanitizer builds keep a like bound; their larger frames
// reach less deep.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kEvaluationStack = size_t(56) << 20;
#else
constexpr size_t kEvaluationStack = size_t(48) << 20;
#endif

struct Run {
  int argc;
  char** argv;
  int status;
};

void* interpreterMain(void* p) {
  auto* run = static_cast<Run*>(p);
  char stackTop = 0;
  eval::setStackBounds(&stackTop, kEvaluationStack);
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

// Collector settings made before it starts, each of which saves start-up
// work. The main thread's stack is known from where the loader left it: the
// collector would otherwise read /proc/self/maps to find it. There is no
// first collection at start: with nothing allocated it would only scan the
// roots to prepare its list of addresses that look like pointers.
void prepareCollector() {
  GC_stack_base mainStack{};
  mainStack.mem_base = __libc_stack_end;
  GC_set_stackbottom(nullptr, &mainStack);
  GC_set_dont_precollect(1);
}

}  // namespace

int main(int argc, char** argv) {
  prepareCollector();
  // One marking thread: scripts' heaps are small enough that helper threads
  // cost more (in start-up and in locking while allocating) than they save.
  // GC_MARKERS in the environment still decides when it is set.
  if (!std::getenv("GC_MARKERS")) GC_set_markers_count(1);
  GC_INIT();
  // Collect when the heap has grown by half of what is in use rather than
  // a third: fewer marking passes over large live heaps, for some memory.
  if (!std::getenv("GC_FREE_SPACE_DIVISOR")) GC_set_free_space_divisor(2);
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

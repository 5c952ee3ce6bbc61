// plexa-view: sets up the collector, then builds the world and runs the
// command line on a large stack of its own, so that deep recursion ends in a
// stack-overflow error rather than a crash. The main thread moves onto that
// stack (run_on_stack.S) rather than starting an interpreter thread: a thread
// costs its start, two hand-overs between threads, a malloc arena of its own
// and, at its end, the release of its whole stack range.
#include <sys/mman.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include "core/error.h"
#include "core/gc.h"
#include "eval/eval.h"
#include "main/console.h"
#include "main/startup.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Where the loader left the main thread's stack pointer, above every frame
// of the program (glibc's loader exports it).
extern "C" void* __libc_stack_end;
// Calls fn(arg) with the stack pointer at top and returns on the caller's
// stack when it returns.
extern "C" void plexa_run_on_stack(void* top, void (*fn)(void*), void* arg);

namespace {

constexpr size_t kInterpreterStack = size_t(1) << 30;  // reserved, touched on demand
constexpr size_t kStackGuard = 64 * 1024;              // below it, never mapped usable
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
  void* stackBottom;  // the cold end of the stack the interpreter runs on
  int status;
};

constexpr size_t kInitialHeap = size_t(32) << 20;
constexpr uintptr_t kHugePage = uintptr_t(2) << 20;

// Asks for 2 MiB pages under the collector's first heap section. Building
// the world touches about a megabyte of fresh heap, and in 4 KiB pages that
// is several hundred page faults, the larger part of start-up's system time.
// The collector hands out blocks from the low end of a fresh section, so the
// stretch below the first 2 MiB boundary (which small pages would back) is
// taken by one block that is never touched (it is garbage at the first
// collection); the blocks after it then come from the huge pages.
void backHeapWithHugePages() {
  void* probe = GC_malloc_atomic(1);
  if (!probe) return;
  auto start = reinterpret_cast<uintptr_t>(GC_base(probe)) & ~uintptr_t(4095);
  uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned + kHugePage > start + kInitialHeap) return;
  madvise(reinterpret_cast<void*>(aligned), start + kInitialHeap - aligned, MADV_HUGEPAGE);
  size_t head = aligned - start - 4096;  // the probe's block holds the first page
  if (head >= 4096) GC_malloc_atomic_ignore_off_page(head);
  GC_free(probe);
}

// Starts the collector with the settings that save start-up work. It learns
// the stack's cold end from us: it would otherwise read /proc/self/maps to
// find the main thread's. There is no first collection at start: with
// nothing allocated it would only scan the roots to prepare its list of
// addresses that look like pointers.
void startCollector(void* stackBottom) {
  GC_stack_base stack{};
  stack.mem_base = stackBottom;
  GC_set_stackbottom(nullptr, &stack);
  GC_set_dont_precollect(1);
  // One marking thread: scripts' heaps are small enough that helper threads
  // cost more (in start-up and in locking while allocating) than they save.
  // GC_MARKERS in the environment still decides when it is set.
  if (!std::getenv("GC_MARKERS")) GC_set_markers_count(1);
  GC_INIT();
  // Collect when the heap has grown by half of what is in use rather than
  // a third: fewer marking passes over large live heaps, for some memory.
  if (!std::getenv("GC_FREE_SPACE_DIVISOR")) GC_set_free_space_divisor(2);
  GC_allow_register_threads();
  GC_expand_hp(kInitialHeap);
  backHeapWithHugePages();
}

void interpreterMain(void* p) {
  auto* run = static_cast<Run*>(p);
  char stackTop = 0;
  eval::setStackBounds(&stackTop, kEvaluationStack);
  startCollector(run->stackBottom);
  try {
    startup::buildWorld();
  } catch (const core::ScriptError&) {
    core::printScriptError();
    run->status = 1;
    return;
  }
  run->status = console::runCommandLine(run->argc, run->argv);
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer is told of each move between the two stacks, so that
// it knows which stack an exception unwinds.
const void* gMainStackLow = nullptr;
size_t gMainStackSize = 0;

void interpreterMainAnnounced(void* p) {
  __sanitizer_finish_switch_fiber(nullptr, &gMainStackLow, &gMainStackSize);
  interpreterMain(p);
  __sanitizer_start_switch_fiber(nullptr, gMainStackLow, gMainStackSize);
}

void runOnStack(char* low, size_t size, Run& run) {
  void* fakeStack = nullptr;
  __sanitizer_start_switch_fiber(&fakeStack, low, size);
  plexa_run_on_stack(low + size, interpreterMainAnnounced, &run);
  __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
}
#else
void runOnStack(char* low, size_t size, Run& run) { plexa_run_on_stack(low + size, interpreterMain, &run); }
#endif

}  // namespace

int main(int argc, char** argv) {
  Run run{argc, argv, __libc_stack_end, 0};
  // The stack's pages are reserved, not committed: only those its deepest
  // call touches are ever backed. A guard range below it ends an overflow
  // past the evaluator's own bound in a fault, not in other memory.
  size_t total = kStackGuard + kInterpreterStack;
  void* area = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                    -1, 0);
  if (area != MAP_FAILED && mprotect(area, kStackGuard, PROT_NONE) == 0) {
    char* low = static_cast<char*>(area) + kStackGuard;
    run.stackBottom = low + kInterpreterStack;
    runOnStack(low, kInterpreterStack, run);
  } else {
    interpreterMain(&run);  // no room for a stack of its own: the main one
  }
  std::fflush(stdout);
  std::fflush(stderr);
  return run.status;
}

// For fuzz targets that run script code: the interpreter's world is built
// once per process (without the View desktop), and each input runs under an
// error handler, as a top-level line does.
#pragma once
#include <cstdlib>
#include <string_view>
#include "core/error.h"
#include "core/gc.h"
#include "eval/eval.h"
#include "main/startup.h"
#include "text/scan.h"

namespace fuzzworld {

constexpr size_t kEvaluationStack = size_t(4) << 20;  // of the main thread's 8 MiB

inline void build() {
  GC_INIT();
  setenv("P2_SKIP_VIEW", "1", 1);
  char probe = 0;
  eval::setStackBounds(&probe, kEvaluationStack);
  startup::buildWorld();
}

// Evaluates code (scanned once by the caller) in the global context; errors
// are the expected outcome of most inputs and are dropped.
inline void run(const core::Value& code) {
  eval::guarded([&] { eval::doBlock(code, eval::gEval.global); });
  eval::gEval.exitSignal = eval::kExitNone;
  eval::gEval.current = eval::gEval.global;
}

inline void setGlobal(const char* name, const core::Value& v) {
  core::putEntry(eval::gEval.global, core::intern(name), v);
}

}  // namespace fuzzworld

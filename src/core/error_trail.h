// The trail an error leaves while it unwinds: the block positions it left
// (innermost first) and the user functions it passed through, for the
// "** In:" and "** Code:" lines of a top-level report. The evaluator records
// them from its exception handlers only, so code that raises nothing pays
// nothing; the trail is cleared at every raise.
#pragma once
#include <cstdint>
#include "core/series.h"
#include "core/symbol.h"

namespace core {

constexpr int kTrailBlocks = 32;     // block positions kept; outer ones beyond are counted only
constexpr int kTrailFunctions = 16;  // function names kept; likewise

// An expression an error left: the cells [start, at) of a block had been
// taken when it was raised.
struct TrailBlock {
  Series* series;
  int32_t start;
  int32_t at;
};

struct ErrorTrail {
  TrailBlock blocks[kTrailBlocks];
  int32_t blockCount;        // recorded (at most kTrailBlocks)
  const Symbol* functions[kTrailFunctions];  // null for a function without a name
  int32_t functionCount;     // recorded
  int32_t functionsPassed;   // passed through, recorded or not
};
extern ErrorTrail gErrorTrail;

void clearErrorTrail();
// Called from the evaluator's handlers while an error unwinds.
[[gnu::cold]] void noteErrorBlock(Series* s, int32_t start, int32_t at);
[[gnu::cold]] void noteErrorFunction(const Symbol* name);

}  // namespace core

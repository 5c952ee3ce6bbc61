// Recording the trail of an unwinding error.
#include "core/error_trail.h"

namespace core {

ErrorTrail gErrorTrail;

void clearErrorTrail() {
  gErrorTrail.blockCount = 0;
  gErrorTrail.functionCount = 0;
  gErrorTrail.functionsPassed = 0;
}

void noteErrorBlock(Series* s, int32_t start, int32_t at) {
  ErrorTrail& t = gErrorTrail;
  // Blocks arrive innermost first, so past 32 the outer ones are dropped.
  if (t.blockCount < kTrailBlocks) t.blocks[t.blockCount++] = TrailBlock{s, start, at};
}

void noteErrorFunction(const Symbol* name) {
  ErrorTrail& t = gErrorTrail;
  if (t.functionCount < kTrailFunctions) t.functions[t.functionCount++] = name;
  // Counted even past the 16 kept, so a report can tell how many names were left out.
  t.functionsPassed++;
}

}  // namespace core

// The evaluator's cell stack: argument frames and saved function contexts
// too large for the C stack (small ones are kept there) live here, so deep
// recursion of big frames costs little C stack per level. Memory comes in
// fixed segments that never move, so a pointer to pushed cells stays valid
// until they are popped. Popped cells are not cleared; the stack's
// high-water mark bounds what they can keep alive.
#pragma once
#include <cstddef>
#include "core/value.h"

namespace eval {

struct CellStackState {
  core::Value* top;    // next free cell of the segment in use
  core::Value* limit;  // end of the segment in use
};
extern CellStackState gCellStack;

// Moves to a segment with room for n cells; returns the cells.
core::Value* pushCellsSlow(size_t n);
// Returns to the segment that holds `mark` after a slow push.
void popCellsSlow(core::Value* mark);

// Cells pushed for the lifetime of the object (popped by its destructor,
// also when an error unwinds through it).
class StackCells {
 public:
  explicit StackCells(size_t n) : mark_(gCellStack.top) {
    if (n <= (size_t)(gCellStack.limit - gCellStack.top)) {
      cells_ = gCellStack.top;
      gCellStack.top += n;
    } else {
      cells_ = pushCellsSlow(n);
    }
  }
  ~StackCells() {
    if (cells_ == mark_) gCellStack.top = mark_;
    else popCellsSlow(mark_);
  }
  StackCells(const StackCells&) = delete;
  StackCells& operator=(const StackCells&) = delete;
  core::Value* data() const { return cells_; }

 private:
  core::Value* mark_;
  core::Value* cells_;
};

}  // namespace eval

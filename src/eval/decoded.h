// Decoded blocks: a block run from its head more than a couple of times is
// decoded once into a tree of its expressions (calls with their arguments,
// operators, constants, words), so later runs skip re-reading and
// re-classifying its cells. The tree only predicts what the ordinary
// evaluator would do: every word is looked up again when it is reached, and
// wherever the answer differs from the one the tree was built on, or the
// block's cells changed meanwhile, the run carries on from that point in the
// ordinary evaluator. Results are the same either way.
#pragma once
#include "core/series.h"
#include "core/value.h"

namespace eval {

constexpr uint8_t kRunsBeforeDecoding = 2;
constexpr uint8_t kNotDecodable = 255;  // Series::runs of a block decoding gave nothing for

// Decodes a block's series into Series::code; false when that gives nothing
// worth running (the series is then left to the ordinary evaluator until its
// cells change).
bool decodeBlock(core::Series* s);

// Counts a run of a block from its head; true when the run should go through
// the decoded form, which is then in place.
inline bool useDecoded(core::Series* s) {
  if (s->code) return true;
  if (s->runs < kRunsBeforeDecoding) {
    s->runs++;
    return false;
  }
  return s->runs != kNotDecodable && decodeBlock(s);
}

// Runs a block whose series has a decoded form from its head.
core::Value runDecoded(const core::Value& block);

}  // namespace eval

// The parse matcher: runs a rules block against string, binary or block input
// with backtracking by saved positions. Used by the `parse` native.
#pragma once
#include "core/value.h"

namespace natives {

// Thrown out of the matcher when a paren in the rules raised an exit signal
// (break, return, exit): matching stops at once and the signal propagates.
struct ParseStopped {};

// Input the matcher walks: every string type and binary byte by byte, block
// and paren value by value.
bool isParseInput(core::Type t);

// Matches `input` (from its position) against `rules` (a block, from its
// head); true when the rules match and the whole input was consumed.
// `all` turns off whitespace skipping, `caseSensitive` makes text and
// literal comparisons exact.
bool parseMatches(const core::Value& input, const core::Value& rules, bool all, bool caseSensitive);

}  // namespace natives

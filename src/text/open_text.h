// Whether a text stops inside an unfinished value, so that the console can
// read more lines before scanning it.
#pragma once
#include <string_view>

namespace text {

// True when the text ends inside a block or paren, a braced string, a
// binary, or a quoted string (`"..."` may run over lines): the scanner
// would close it at the end of the text. Comments are skipped; a stray
// closer closes nothing further out.
bool leavesOpen(std::string_view source);

}  // namespace text

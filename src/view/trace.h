// The View trace (P2_VIEW_DEBUG): the switch, read once on first use, and
// stable ids for native objects. Trace lines name windows and widgets by
// ids given in order of first mention ("00000001", "00000002", ...;
// "00000000" for none), so a script prints the same trace on every machine.
#pragma once
#include <cstdint>
#include <string>

typedef struct _GObject GObject;

namespace view {

bool viewDebug();
// The stable id text of a native object, "%08X"; null gives "00000000".
std::string nativeId(const void* object);
// Prints one trace line to standard output and flushes it (printf format).
void traceLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace view

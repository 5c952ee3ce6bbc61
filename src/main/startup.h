// Start-up: builds the global context and the system object, runs the
// embedded boot script and modules, and re-registers built-in natives.
#pragma once
#include <functional>
#include <string_view>
#include "core/value.h"
#include "main/error_report.h"

namespace startup {

// Runs the whole start-up sequence. An error in the boot script or the
// first modules propagates (core::ScriptError) to the caller.
void buildWorld();
// Evaluates at top level the block that `code` makes (it runs under the same
// handler, so a syntax error found while it scans its text is reported like
// any error of the code): errors are printed as script errors (followed by
// the lines `where` asks for), the exit signal is cleared and the global
// context made current again. False when an error stopped it (the result is
// then none).
bool evaluateTopLevel(const std::function<core::Value()>& code, core::Value& result, console::ErrorWhere where);
inline bool evaluateTopLevel(const core::Value& block, core::Value& result, console::ErrorWhere where) {
  return evaluateTopLevel([&] { return block; }, result, where);
}
// Runs a block as a named module; false when an error stopped it.
bool runModule(const core::Value& block, std::string_view name);

}  // namespace startup

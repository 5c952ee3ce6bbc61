// Start-up: builds the global context and the system object, runs the
// embedded boot script and modules, and re-registers built-in natives.
#pragma once
#include <string_view>
#include "core/value.h"

namespace startup {

// Runs the whole start-up sequence. An error in the boot script or the
// first modules propagates (core::ScriptError) to the caller.
void buildWorld();
// Evaluates a block at top level: errors are printed as script errors, the
// exit signal is cleared and the global context made current again.
core::Value evaluateTopLevel(const core::Value& block);
// Runs a block as a named module; false when an error stopped it.
bool runModule(const core::Value& block, std::string_view name);

}  // namespace startup

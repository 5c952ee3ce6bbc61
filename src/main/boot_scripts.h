// The script texts embedded in the binary (generated from src/boot/*.plx).
#pragma once
#include <cstddef>
#include <string_view>

namespace boot {

struct EmbeddedScript {
  const char* name;   // file name without extension, e.g. "boot", "mezz"
  const char* text;
  size_t length;
};
extern const EmbeddedScript kEmbeddedScripts[];
extern const int kEmbeddedScriptCount;

// The text of the named script; empty when there is none.
std::string_view embeddedScript(std::string_view name);

}  // namespace boot

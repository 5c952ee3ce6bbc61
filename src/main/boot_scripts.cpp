// Lookup of embedded script texts by name.
#include "main/boot_scripts.h"

namespace boot {

std::string_view embeddedScript(std::string_view name) {
  for (int i = 0; i < kEmbeddedScriptCount; i++)
    if (name == kEmbeddedScripts[i].name) return {kEmbeddedScripts[i].text, kEmbeddedScripts[i].length};
  return {};
}

}  // namespace boot

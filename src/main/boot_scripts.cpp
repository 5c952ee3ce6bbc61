// Lookup of embedded script images by name.
#include "main/boot_scripts.h"

namespace boot {

namespace {
const EmbeddedScript* gScripts = nullptr;
size_t gScriptCount = 0;
}  // namespace

void registerEmbeddedScripts(const EmbeddedScript* scripts, size_t count) {
  gScripts = scripts;
  gScriptCount = count;
}

std::string_view embeddedScript(std::string_view name) {
  for (size_t i = 0; i < gScriptCount; i++)
    if (name == gScripts[i].name) return {gScripts[i].image, gScripts[i].length};
  return {};
}

}  // namespace boot

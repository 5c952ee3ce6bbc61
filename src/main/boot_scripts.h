// The embedded scripts (src/boot/*.plx), kept in the program as the images
// of their scanned values (text/scanned_image.h), made when it is built.
#pragma once
#include <cstddef>
#include <string_view>

namespace boot {

struct EmbeddedScript {
  const char* name;   // file name without extension, e.g. "boot", "mezz"
  const char* image;
  size_t length;
};

// Called once, before main, by the generated source that holds the images.
void registerEmbeddedScripts(const EmbeddedScript* scripts, size_t count);

// The image of the named script; empty when there is none.
std::string_view embeddedScript(std::string_view name);

}  // namespace boot

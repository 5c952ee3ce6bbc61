// Scripts in files: reading a script file with its header, publishing the
// header in system/script, and the `load` and `save` natives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include "core/value.h"
#include "text/line_table.h"

namespace host {

// A script file's text: the file at path (used exactly as given) without a
// first "#!" line, and the number of the line the text starts on. Raises
// cannot-open with the path when the file cannot be read.
struct ScriptText {
  std::string text;
  int32_t firstLine;
};
ScriptText readScriptText(const std::string& path);

// Reads the file at path (used exactly as given) and scans it. When header is
// given it receives the header block, or none when the text has no header;
// either way the header is not part of the result. With `lines` the text is
// code (unclosed brackets and strings raise syntax) and its line table is
// kept as that kind of source; without, it is data, read leniently. Raises
// cannot-open with the path when the file cannot be read.
core::Value loadScriptFile(const std::string& path, core::Value* header,
                           std::optional<text::SourceKind> lines = std::nullopt);

// For a header block: system/script/header becomes the block itself and
// system/script/title the value after its first `title:` when that is a
// string!, file! or url!, else "Untitled". Anything but a block changes
// nothing.
void setScriptHeader(const core::Value& header);

// The sound loader that `load` offers binaries and WAV files to: a sound
// object, or none for data it cannot read. Filled at start-up by the
// subsystem that plays sound; null when none is built in.
using SoundLoader = core::Value (*)(const uint8_t* bytes, size_t length);
extern SoundLoader gSoundLoader;

}  // namespace host

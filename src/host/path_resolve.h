// Local file access shared by the file natives and the script loader: how a
// file! becomes a path of this file system, directory listings, and reading a
// file's bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include "core/byte_buffer.h"
#include "core/value.h"

namespace host {

// True when a text reaches the operating system whole: it holds no NUL (a
// C string ends at the first, so `a^@b.txt` would name the file `a`).
inline bool passesWhole(std::string_view text) { return text.find('\0') == std::string_view::npos; }

// The local path of a file! or string! (its text from the position); any
// other value gives the base directory, which is `system/script/path` when
// that is a file!, else "./". Names starting with `/` stay as written; the
// empty name, `.` and `./` give the base; any other name is appended to the
// base as text (the base keeps its trailing `/`). A name holding NUL gives
// the empty path, which every system call refuses: the native then fails as
// for a file that cannot be opened.
std::string resolveLocalPath(const core::Value& v);

// True when the path names an existing directory (symbolic links followed).
bool isDirectory(const std::string& path);

// A block of file! names in the order the system gives them, without `.` and
// `..`; a directory's name ends in `/`. None when the directory cannot be
// opened.
core::Value listDirectory(const std::string& path);

// For a path naming an existing directory: its listing when the name ends in
// `/` or its last segment is `.` or `..`; otherwise raises cannot-open with
// the directory's absolute path (a directory must be named as one).
core::Value readDirectory(const std::string& path);

// Reads at most maxBytes of a file in binary; false when it cannot be opened
// or read, or holds more than one series can.
bool readFileBytes(const std::string& path, core::ByteBuffer& out, size_t maxBytes = SIZE_MAX);
bool readFileBytes(const std::string& path, std::string& out, size_t maxBytes = SIZE_MAX);

// The lines `read/lines` gives for bytes (of a file or a URL): split at each
// line feed, a carriage return before it dropped; text after the last line
// feed is a last line when not empty.
core::Value splitLines(std::string_view bytes);

}  // namespace host

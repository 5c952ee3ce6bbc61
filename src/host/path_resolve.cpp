// Local file access: path resolution against the script's directory,
// directory listings and whole-file reads.
#include "host/path_resolve.h"
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "eval/eval.h"

namespace host {
using core::Type;
using core::Value;

namespace {

constexpr char kDefaultBase[] = "./";

// system/script/path as text when the system object carries a file! there.
std::string baseDirectory() {
  Value* system = eval::globalValue("system");
  if (!system || system->type != Type::Object) return kDefaultBase;
  Value* script = core::findValue(system->u.context, core::intern("script"));
  if (!script || script->type != Type::Object) return kDefaultBase;
  Value* path = core::findValue(script->u.context, core::intern("path"));
  if (!path || path->type != Type::File) return kDefaultBase;
  return std::string(core::textOf(*path));
}

bool endsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A name that can only mean a directory: a trailing `/`, or a last segment
// of `.` or `..`.
bool namesDirectoryItself(const std::string& path) {
  return endsWith(path, "/") || path == "." || path == ".." || endsWith(path, "/.") ||
         endsWith(path, "/..");
}

}  // namespace

std::string resolveLocalPath(const Value& v) {
  std::string base = baseDirectory();
  if (v.type != Type::File && v.type != Type::String) return base;
  std::string name(core::textOf(v));
  if (!passesWhole(name)) return {};
  if (name.empty() || name == "." || name == "./") return base;
  if (name[0] == '/') return name;
  return base + name;
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Value listDirectory(const std::string& path) {
  DIR* dir = opendir(path.c_str());
  if (!dir) return core::makeNone();
  std::string prefix = endsWith(path, "/") ? path : path + "/";
  Value block = core::makeBlock(16);
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool directory = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) directory = isDirectory(prefix + name);
    if (directory) name += '/';
    core::appendCell(block.u.series, core::makeString(name, Type::File));
  }
  closedir(dir);
  return block;
}

Value readDirectory(const std::string& path) {
  if (namesDirectoryItself(path)) return listDirectory(path);
  char absolute[PATH_MAX];
  const char* shown = realpath(path.c_str(), absolute) ? absolute : path.c_str();
  core::raiseError("cannot-open", shown);
}

bool readFileBytes(const std::string& path, core::ByteBuffer& out, size_t maxBytes) {
  constexpr size_t kReadChunk = size_t(1) << 20;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A regular file's bytes (and the end-of-file read after them) get room at
  // once; one too large for a series fails before anything is read.
  struct stat st;
  bool ok = true;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (uint64_t)st.st_size < maxBytes) {
    constexpr size_t kMost = core::ByteBuffer::kMaxSeriesBytes;
    ok = (uint64_t)st.st_size <= kMost && out.reserve(std::min((size_t)st.st_size + 1, kMost));
  }
  while (ok && out.size() < maxBytes) {
    size_t room = out.makeRoom(std::min(kReadChunk, maxBytes - out.size()));
    if (room == 0) {  // more than one series can hold, or out of memory
      ok = false;
      break;
    }
    ssize_t got = read(fd, out.end(), room);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (got == 0) break;
    out.commit((size_t)got);
  }
  close(fd);
  return ok;
}

bool readFileBytes(const std::string& path, std::string& out, size_t maxBytes) {
  core::ByteBuffer bytes;
  if (!readFileBytes(path, bytes, maxBytes)) return false;
  out.assign(bytes.view());
  return true;
}

}  // namespace host

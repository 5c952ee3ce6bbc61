// The file natives: read, write, the file tests and changes (exists?, size?,
// dir?, make-dir, rename, delete) and the path helpers (clean-path,
// split-path, suffix?, dirize, to-local-file, to-plexa-file).
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "host/path_resolve.h"
#include "net/url_access.h"
#include "text/mold.h"

namespace host {
using core::Type;
using core::Value;

Value splitLines(std::string_view bytes) {
  Value block = core::makeBlock(16);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos) {
      core::appendCell(block.u.series, core::makeString(bytes.substr(start)));
      break;
    }
    size_t end = lf > start && bytes[lf - 1] == '\r' ? lf - 1 : lf;
    core::appendCell(block.u.series, core::makeString(bytes.substr(start, end - start)));
    start = lf + 1;
  }
  return block;
}

namespace {

bool isFileOrString(const Value& v) { return v.type == Type::File || v.type == Type::String; }

// read source /binary /lines /part size. A URL is read by its scheme's
// client; a file that cannot be opened gives none.
void nRead(Value& out, Value* args, int count) {
  bool binary = eval::hasRefinement(args, count, "binary");
  bool lines = eval::hasRefinement(args, count, "lines");
  int partSlot = 0;
  size_t limit = SIZE_MAX;
  // The count is taken as unsigned, so a negative one reads everything.
  if (eval::hasRefinement(args, count, "part", &partSlot) && args[partSlot].type == Type::Integer)
    limit = (size_t)(uint64_t)args[partSlot].u.i;
  out = core::makeNone();
  if (args[0].type == Type::Url) {
    out = net::readUrl(args[0], binary, lines);
    return;
  }
  std::string path = resolveLocalPath(args[0]);
  if (isDirectory(path)) {
    out = readDirectory(path);
    return;
  }
  core::ByteBuffer bytes;
  if (!readFileBytes(path, bytes, limit)) return;
  out = lines ? splitLines(bytes.view()) : bytes.take(binary ? Type::Binary : Type::String);
}

// The bytes write puts in a file: formed lines with /lines; else a string's
// characters from its position or a binary's bytes from its head (both
// shortened by /part), or the mold text of any other value.
std::string writtenBytes(const Value& v, bool lines, bool part, const Value& partCount) {
  if (lines) {
    std::string data;
    if (v.type != Type::Block) return text::formText(v) + "\n";
    const Value* cell = core::blockAt(v);
    for (int32_t i = 0, n = core::seriesRemaining(v); i < n; i++) data += text::formText(cell[i]) + "\n";
    return data;
  }
  std::string_view data;
  if (v.type == Type::String)
    data = core::textOf(v);
  else if (v.type == Type::Binary)
    data = v.u.series->view();
  else
    return text::moldText(v);
  if (part && partCount.type == Type::Integer && partCount.u.i >= 0 && (uint64_t)partCount.u.i < data.size())
    data = data.substr(0, (size_t)partCount.u.i);
  return std::string(data);
}

// write destination value /append /lines /part size: the destination, or none
// when the file cannot be opened, written or closed (a full disk is a
// failure). A URL is written by its scheme's client.
void nWrite(Value& out, Value* args, int count) {
  bool append = eval::hasRefinement(args, count, "append");
  bool lines = eval::hasRefinement(args, count, "lines");
  int partSlot = 0;
  bool part = eval::hasRefinement(args, count, "part", &partSlot);
  out = core::makeNone();
  if (args[0].type == Type::Url) {
    out = net::writeUrl(args[0], args[1], append);
    return;
  }
  std::string data = writtenBytes(args[1], lines, part, part ? args[partSlot] : core::makeNone());
  FILE* f = std::fopen(resolveLocalPath(args[0]).c_str(), append ? "ab" : "wb");
  if (!f) return;
  bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  if (std::fclose(f) == 0 && written) out = args[0];
}

void nExists(Value& out, Value* args, int) {
  struct stat st;
  out = core::makeLogic(stat(resolveLocalPath(args[0]).c_str(), &st) == 0);
}

void nSize(Value& out, Value* args, int) {
  struct stat st;
  bool known = stat(resolveLocalPath(args[0]).c_str(), &st) == 0;
  out = known ? core::makeInteger((int64_t)st.st_size) : core::makeNone();
}

// A URL is a directory when its scheme's server says so (FTP only).
void nDirQ(Value& out, Value* args, int) {
  if (args[0].type == Type::Url)
    out = core::makeLogic(net::urlIsDirectory(args[0]));
  else
    out = core::makeLogic(isDirectory(resolveLocalPath(args[0])));
}

// make-dir path /deep: with /deep every ancestor named in the path is made
// first. Failures (an existing directory among them) are ignored.
void nMakeDir(Value& out, Value* args, int count) {
  out = args[0];
  if (!isFileOrString(args[0])) return;
  std::string path = resolveLocalPath(args[0]);
  if (eval::hasRefinement(args, count, "deep"))
    for (size_t i = 1; i < path.size(); i++)
      if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0777);
  mkdir(path.c_str(), 0777);
}

// rename old new: both must be file!s, each resolved against the base
// directory. Failures are ignored.
void nRename(Value& out, Value* args, int) {
  out = args[0];
  if (args[0].type != Type::File || args[1].type != Type::File) return;
  std::rename(resolveLocalPath(args[0]).c_str(), resolveLocalPath(args[1]).c_str());
}

// delete target: removes a file, or a directory that is empty (delete-dir
// empties a directory and then deletes it this way); failures are ignored.
void nDelete(Value& out, Value* args, int) {
  out = args[0];
  if (args[0].type != Type::File) return;
  std::string path = resolveLocalPath(args[0]);
  if (unlink(path.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) rmdir(path.c_str());
}

// clean-path target: an absolute file! with `.` and `..` segments worked out
// and no empty segments; relative names start from the working directory.
void nCleanPath(Value& out, Value* args, int) {
  out = args[0];
  if (!isFileOrString(args[0])) return;
  std::string path(core::textOf(args[0]));
  if (path.empty() || path[0] != '/') {
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return;
    path = std::string(cwd) + "/" + path;
  }
  std::vector<std::string_view> segments;
  std::string_view rest = path;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
      continue;
    }
    segments.push_back(segment);
  }
  std::string cleaned;
  for (std::string_view segment : segments) (cleaned += '/') += segment;
  out = core::makeString(cleaned.empty() ? "/" : cleaned, Type::File);
}

// split-path target: [directory-part file-part], both file!s; a name without
// `/` lies in `./`. Other values give an empty block.
void nSplitPath(Value& out, Value* args, int) {
  out = core::makeBlock(2);
  if (!isFileOrString(args[0])) return;
  std::string_view t = core::textOf(args[0]);
  size_t slash = t.rfind('/');
  std::string_view dir = slash == std::string_view::npos ? "./" : t.substr(0, slash + 1);
  std::string_view file = slash == std::string_view::npos ? t : t.substr(slash + 1);
  core::appendCell(out.u.series, core::makeString(dir, Type::File));
  core::appendCell(out.u.series, core::makeString(file, Type::File));
}

// suffix? path: the last `.` and what follows it, unless a `/` comes after
// that dot; none otherwise.
void nSuffix(Value& out, Value* args, int) {
  out = core::makeNone();
  Type t = args[0].type;
  if (t != Type::File && t != Type::Url && t != Type::String) return;
  std::string_view text = core::textOf(args[0]);
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == '/') return;
    if (text[i] == '.') {
      out = core::makeString(text.substr(i), Type::File);
      return;
    }
  }
}

// dirize path: a copy ending in `/`, of the argument's datatype.
void nDirize(Value& out, Value* args, int) {
  out = args[0];
  Type t = args[0].type;
  if (t != Type::File && t != Type::Url && t != Type::String) return;
  std::string text(core::textOf(args[0]));
  if (text.empty() || text.back() != '/') text += '/';
  out = core::makeString(text, t);
}

// Local names and file! names share the POSIX form: only the datatype changes.
void nToLocalFile(Value& out, Value* args, int) {
  out = isFileOrString(args[0]) ? core::makeString(core::textOf(args[0]), Type::String) : args[0];
}

void nToPlexaFile(Value& out, Value* args, int) {
  out = isFileOrString(args[0]) ? core::makeString(core::textOf(args[0]), Type::File) : args[0];
}

const eval::NativeImpl kFileNatives[] = {
    {"read", nRead},
    {"write", nWrite},
    {"exists?", nExists},
    {"size?", nSize},
    {"dir?", nDirQ},
    {"make-dir", nMakeDir},
    {"rename", nRename},
    {"delete", nDelete},
    {"clean-path", nCleanPath},
    {"split-path", nSplitPath},
    {"suffix?", nSuffix},
    {"dirize", nDirize},
    {"to-local-file", nToLocalFile},
    {"to-plexa-file", nToPlexaFile},
};
NATIVE_LIST(kFileNatives);

}  // namespace
}  // namespace host

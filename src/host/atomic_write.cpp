// Atomic whole-file writes: temporary file in the target's folder, then rename.
#include "host/atomic_write.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include "host/path_resolve.h"

namespace host {
namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit on symlink chains

// Writes all of data to fd; false on any failed or short write.
bool writeAll(int fd, std::string_view data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= (size_t)n;
  }
  return true;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link); empty when the chain is too long or unreadable.
std::string followLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; hop++) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) return {};
    std::string next(target, (size_t)n);
    path = next[0] == '/' ? next : folderOf(path) + "/" + next;
  }
  return {};
}

bool writeInPlace(const std::string& path, std::string_view data) {
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  bool written = writeAll(fd, data);
  return ::close(fd) == 0 && written;
}

mode_t newFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool writeFileAtomically(const std::string& name, std::string_view data) {
  if (!passesWhole(name)) return false;
  std::string path = followLinks(name);
  if (path.empty()) return false;
  struct stat st;
  bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return writeInPlace(path, data);

  std::string base = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  std::string temp = folderOf(path) + "/." + base + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, exists ? (st.st_mode & 07777) : newFileMode()) == 0;
  ok = writeAll(fd, data) && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

}  // namespace host

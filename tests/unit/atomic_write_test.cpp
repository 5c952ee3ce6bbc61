// Whole-file writes through a temporary file: a new name, an existing file's
// permission bits, a symbolic link's target, a device written in place, and
// a failed write (a file size limit) that leaves the old file and no
// temporary file behind.
#include <gtest/gtest.h>
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include "host/atomic_write.h"

namespace {

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts the directory entries except "." and "..". A name starting with ".." is also skipped. The
// tests use the count to spot leftover temporary files.
int entriesIn(const std::string& folder) {
  int n = 0;
  DIR* d = opendir(folder.c_str());
  while (dirent* e = readdir(d)) n += e->d_name[0] != '.' || (e->d_name[1] && e->d_name[1] != '.');
  closedir(d);
  return n;
}

class AtomicWrite : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, which gives every test its own empty folder.
    char pattern[] = "/tmp/plexa-atomic-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  void TearDown() override { std::system(("rm -rf " + folder_).c_str()); }
  std::string folder_;
};

TEST_F(AtomicWrite, NewFileExistingModeAndSymlinkTarget) {
  std::string file = folder_ + "/a.png";
  ASSERT_TRUE(host::writeFileAtomically(file, "first"));
  EXPECT_EQ(contentOf(file), "first");
  chmod(file.c_str(), 0640);
  ASSERT_TRUE(host::writeFileAtomically(file, "second"));
  struct stat st;
  stat(file.c_str(), &st);
  // Masking with 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the
  // file-type bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(contentOf(file), "second");

  std::string link = folder_ + "/link.png";
  // The link target is relative, so it resolves inside folder_ to a.png.
  ASSERT_EQ(symlink("a.png", link.c_str()), 0);
  ASSERT_TRUE(host::writeFileAtomically(link, "third"));
  lstat(link.c_str(), &st);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(contentOf(file), "third");
  // Only a.png and link.png remain: the link was not replaced by a regular file, and no temporary
  // file is left.
  EXPECT_EQ(entriesIn(folder_), 2);
}

TEST_F(AtomicWrite, DevicesAreWrittenInPlaceAndMissingFoldersFail) {
  EXPECT_TRUE(host::writeFileAtomically("/dev/null", "anything"));
  EXPECT_FALSE(host::writeFileAtomically(folder_ + "/no/such/x.png", "x"));
  // The failed write into a missing subfolder created nothing in folder_.
  EXPECT_EQ(entriesIn(folder_), 0);
}

TEST_F(AtomicWrite, AFailedWriteLeavesTheOldFile) {
  std::string file = folder_ + "/keep.png";
  ASSERT_TRUE(host::writeFileAtomically(file, "old content"));
  // With SIGXFSZ ignored, writing past the size limit fails with an error instead of killing the
  // test process.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit old, small;
  getrlimit(RLIMIT_FSIZE, &old);
  small = old;
  small.rlim_cur = 100;
  // The limit is 100 bytes. The 11-byte "old content" already fits, but the 1000-byte rewrite
  // cannot.
  setrlimit(RLIMIT_FSIZE, &small);
  bool written = host::writeFileAtomically(file, std::string(1000, 'x'));
  // The limit and the signal are restored before the checks, so later writes in this process are
  // not capped.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(written);
  EXPECT_EQ(contentOf(file), "old content");
  // Only keep.png is left, with no temporary file.
  EXPECT_EQ(entriesIn(folder_), 1);
}

}  // namespace

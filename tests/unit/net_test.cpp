// The network clients' pure parts, case by case: URL splitting, FTP listing
// lines, reply codes and passive ports, and the SMTP DATA text. Scripts see them only through servers.
#include <gtest/gtest.h>
#include "net/ftp_listing.h"
#include "net/reply_parsing.h"
#include "net/smtp_session.h"
#include "net/url_parts.h"

namespace {
using net::ListingFormat;

// Each row holds the expected parts of one URL. The scheme comes back lowercased, and percent
// escapes are decoded in the password and the path. The port is 0 when the URL gives none. Port
// digits are read up to the first non-digit ("12x" gives 12), and an overlong port is capped at
// 2147483647.
TEST(NetUrlTest, SplitsEachPart) {
  struct Case {
    const char* url;
    const char *scheme, *user, *password, *host;
    int port;
    const char* path;
    bool userInfo;
  };
  // In "u:a:b@h", the first colon splits the user from the password, so the password is "a:b".
  // Brackets around an IPv6 host are stripped.
  const Case cases[] = {
      {"FTP://h/x", "ftp", "", "", "h", 0, "/x", false},
      {"ftp://u:p%40ss@h:21/a%20b", "ftp", "u", "p@ss", "h", 21, "/a b", true},
      {"pop://a@b@h/", "pop", "a@b", "", "h", 0, "/", true},  // the last "@" ends the user information
      {"pop://u:a:b@h", "pop", "u", "a:b", "h", 0, "", true},
      {"http://[::1]:8080/p", "http", "", "", "::1", 8080, "/p", false},
      {"http://h:12x/p", "http", "", "", "h", 12, "/p", false},
      {"http://h/%zz%4", "http", "", "", "h", 0, "/%zz%4", false},  // bad escapes stay
      {"http://h:99999999999/", "http", "", "", "h", 2147483647, "/", false},
  };
  for (const Case& c : cases) {
    auto parts = net::splitUrl(c.url);
    // ASSERT stops this test here because parts is dereferenced on the following lines.
    ASSERT_TRUE(parts) << c.url;
    EXPECT_EQ(parts->scheme, c.scheme) << c.url;
    EXPECT_EQ(parts->user, c.user) << c.url;
    EXPECT_EQ(parts->password, c.password) << c.url;
    EXPECT_EQ(parts->host, c.host) << c.url;
    EXPECT_EQ(parts->port, c.port) << c.url;
    EXPECT_EQ(parts->path, c.path) << c.url;
    EXPECT_EQ(parts->hasUserInfo, c.userInfo) << c.url;
  }
}

TEST(NetUrlTest, RefusesMalformedUrls) {
  // Refused in turn: no "://", an empty scheme, an overlong scheme, an unclosed bracket, an empty
  // host, and an empty host after user information.
  for (const char* url : {"no-scheme", "://h/", "averyveryverylongscheme://h/", "http://[::1/", "http:///path",
                          "ftp://user@/x"})
    EXPECT_FALSE(net::splitUrl(url)) << url;
}

TEST(NetUrlTest, LineBreaksAfterDecodingAreUnsafe) {
  // "%0D%0A" decodes to CR LF in the user and "%00" to NUL in the path. The check looks at decoded
  // text, so the escapes alone do not pass it.
  auto parts = net::splitUrl("ftp://u%0D%0APASS@h/f%00x");
  ASSERT_TRUE(parts);
  EXPECT_FALSE(net::partsAreSafe(*parts));
  EXPECT_TRUE(net::partsAreSafe(*net::splitUrl("ftp://u:p@h/a%20b")));
}

// Folds order, names and directory flags into one string, so a single comparison covers all three.
std::string names(const std::vector<net::ListingEntry>& entries) {
  std::string out;
  for (const auto& e : entries) out += "[" + e.name + (e.directory ? "/" : "") + "]";
  return out;
}

TEST(NetListingTest, MlsdTakesTheTypeFactOnly) {
  const char* data =
      "type=cdir;modify=1; .\r\n"
      "type=pdir; ..\r\n"
      "type=dir;perm=el; sub dir\r\n"
      "type=file;size=3; a  b;c.txt\r\n"
      "Type=DIR; upper\r\n"
      "size=1;x=type=dir; tricky\r\n"
      "type=dir; \r\n"  // no name: skipped
      "no-facts-line\r\n";
  // "cdir" and "pdir" entries are dropped. "Type=DIR" counts as a directory, so the type is
  // matched case-insensitively. A "type=" inside another fact gives no type. Names keep their
  // spaces and semicolons.
  EXPECT_EQ(names(net::parseListing(data, ListingFormat::Mlsd)), "[sub dir/][a  b;c.txt][upper/][tricky]");
}

TEST(NetListingTest, ListKeepsTheNameAfterTheEighthField) {
  const char* data =
      "total 12\n"
      "drwxr-xr-x   2 owner group     4096 Jan  1 12:00 sub\n"
      "-rw-r--r--   1 owner group        6 Jan  1  2020 a  b;c.txt \n"
      "lrwxrwxrwx   1 owner group        4 Jan  1 12:00 link -> target\n"
      "drwxr-xr-x   2 owner group     4096 Jan  1 12:00 .\n"
      "-rw-r--r--   1 owner group        6 Jan  1\n"
      "lrwxrwxrwx   1 owner group        4 Jan  1 12:00  -> target\n"  // only a link target: skipped
      "junk line with enough fields to look like one but no type\n";
  // The "total" line, ".", lines with too few fields and lines without a type letter are dropped.
  // A link name is cut before " -> ", and trailing spaces stay.
  EXPECT_EQ(names(net::parseListing(data, ListingFormat::List)), "[sub/][a  b;c.txt ][link]");
}

TEST(NetReplyTest, CodesAndPassivePorts) {
  EXPECT_EQ(net::replyCode("250-first line"), 250);
  // Leading digits are capped at 999999999.
  EXPECT_EQ(net::replyCode("9999999999 long"), 999999999);
  EXPECT_EQ(net::replyCode("no code"), 0);
  struct Case {
    const char* reply;
    int port;  // -1: none
  };
  // The port is the fifth number times 256 plus the sixth: 195·256 + 80 = 50000. A number above
  // 255, or fewer than six numbers, gives none.
  const Case passive[] = {
      {"227 Entering Passive Mode (10,1,2,3,195,80)", 50000},
      {"227 (0,0,0,0,0,21).", 21},  // the address is never used
      {"227 (1,2,3,4,256,1)", -1},
      {"227 (1,2,3,4,5)", -1},
      {"227 (1,2,3,4,99999999999999999999,1)", -1},  // saturates, never wraps
  };
  // value_or(-1) lets one int column hold both found ports and "none".
  for (const Case& c : passive) EXPECT_EQ(net::passivePort(c.reply).value_or(-1), c.port) << c.reply;
  // The digits between "|||" and "|" must lie in 1..65535.
  const Case extended[] = {
      {"229 Entering Extended Passive Mode (|||50000|)", 50000},
      {"229 (|||0|)", -1},
      {"229 (|||65536|)", -1},
      {"229 no parenthesis", -1},
  };
  for (const Case& c : extended) EXPECT_EQ(net::extendedPassivePort(c.reply).value_or(-1), c.port) << c.reply;
}

TEST(NetSmtpTest, DataTextBreaksEveryLineEndAndStuffsDots) {
  struct Case {
    std::string message, sent;
  };
  // LF, CR LF and a lone CR all become CR LF. A line starting with "." gets a second dot. The text
  // always ends with CR LF "." CR LF, and a trailing break is not doubled. NUL bytes pass through
  // unchanged.
  const Case cases[] = {
      {"", "\r\n.\r\n"},
      {"a\n.b\r\nc", "a\r\n..b\r\nc\r\n.\r\n"},
      {"x\r.\r\ny", "x\r\n..\r\ny\r\n.\r\n"},  // a lone CR ends a line too
      {"end\n", "end\r\n.\r\n"},
      {"\n\n", "\r\n\r\n.\r\n"},
      {std::string("n\0ul", 4), std::string("n\0ul\r\n.\r\n", 9)},
  };
  for (const Case& c : cases) EXPECT_EQ(net::dataPhaseText(c.message), c.sent);
}

}  // namespace

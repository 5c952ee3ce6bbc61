// IMAP4: LOGIN, SELECT of the mailbox, then FETCH 1:* BODY.PEEK[] with each
// message body arriving as a literal "{n}" followed by exactly n bytes. Every
// literal is consumed byte for byte so that message text is never read as
// protocol lines; a body is kept when it is at most kMaxBody bytes. A tagged
// reply succeeds only when the word after the tag is OK.
#include <cctype>
#include <cstdlib>
#include <memory>
#include "net/connection.h"
#include "net/mailbox_read.h"

namespace net {

namespace {

constexpr int kImapPort = 143;
constexpr int kImapsPort = 993;
constexpr size_t kMaxBody = 33554431;

// A string in IMAP's quoted form.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The word after the first space, up to the next space.
std::string_view secondWord(std::string_view line) {
  size_t space = line.find(' ');
  if (space == std::string_view::npos) return {};
  std::string_view rest = line.substr(space + 1);
  return rest.substr(0, rest.find(' '));
}

bool isTagged(const std::string& line, std::string_view tag) {
  return line.compare(0, tag.size(), tag) == 0 && (line.size() == tag.size() || line[tag.size()] == ' ');
}

// The size announced by a line ending in "{n}" (or "{n+}"): -1 when the line
// announces no literal, -2 when the size is not a number or more than one
// series could ever hold (such a reply is refused before any of it is read).
long long literalSize(const std::string& line) {
  if (line.empty() || line.back() != '}') return -1;
  size_t open = line.rfind('{');
  if (open == std::string::npos) return -1;
  std::string_view digits = std::string_view(line).substr(open + 1, line.size() - open - 2);
  if (!digits.empty() && digits.back() == '+') digits.remove_suffix(1);
  if (digits.empty() || digits.size() > 12) return -2;
  long long n = 0;
  for (char c : digits) {
    if (!std::isdigit((unsigned char)c)) return -1;
    n = n * 10 + (c - '0');
  }
  return n <= (long long)kMaxResourceBytes ? n : -2;
}

class ImapReader {
 public:
  explicit ImapReader(Connection& c) : c_(c) {}

  // Reads one response: its first line, with each literal it announces read
  // in full. The first literal goes to body when asked for and small enough.
  // A failure here (transport, or a literal no series could hold) leaves
  // the stream unreadable: failed() tells it from a refusal by the server.
  bool readResponse(std::string& first, std::optional<std::string>* body) {
    if (c_.readLine(first) != LineStatus::Ok) return !(failed_ = true);
    std::string line = first;
    for (;;) {
      long long size = literalSize(line);
      if (size == -1) return true;
      if (size < 0) return !(failed_ = true);
      bool keep = body && !*body && (size_t)size <= kMaxBody;
      std::string text;
      if (!c_.readExact((size_t)size, keep ? &text : nullptr)) return !(failed_ = true);
      if (keep) *body = std::move(text);
      if (c_.readLine(line) != LineStatus::Ok) return !(failed_ = true);
    }
  }

  bool failed() const { return failed_; }

  // Reads responses up to the one tagged with tag; true when it says OK.
  bool untilTagged(std::string_view tag, MessageList* bodies) {
    std::string line;
    for (;;) {
      std::optional<std::string> body;
      if (!readResponse(line, bodies ? &body : nullptr)) return false;
      if (isTagged(line, tag)) return secondWord(line) == "OK";
      if (body && line.find("FETCH") != std::string::npos) bodies->push_back(std::move(*body));
    }
  }

 private:
  Connection& c_;
  bool failed_ = false;
};

}  // namespace

std::optional<MessageList> imapRead(const UrlParts& url, bool implicitTls) {
  if (!url.hasUserInfo || url.user.empty() || !partsAreSafe(url)) return std::nullopt;
  size_t skip = url.path.find_first_not_of('/');
  std::string mailbox = skip == std::string::npos ? "INBOX" : url.path.substr(skip);
  std::unique_ptr<Connection> c = Connection::open(url.host, url.port ? url.port : implicitTls ? kImapsPort : kImapPort, implicitTls);
  if (!c) return std::nullopt;
  ImapReader reader(*c);
  std::string greeting;
  if (!reader.readResponse(greeting, nullptr) || secondWord(greeting) != "OK") return std::nullopt;
  if (!c->sendCommand("a1 LOGIN " + quoted(url.user) + " " + quoted(url.password)) || !reader.untilTagged("a1", nullptr))
    return std::nullopt;
  if (!c->sendCommand("a2 SELECT " + quoted(mailbox)) || !reader.untilTagged("a2", nullptr)) return std::nullopt;
  MessageList messages;
  if (!c->sendCommand("a3 FETCH 1:* BODY.PEEK[]")) return std::nullopt;
  // An empty mailbox answers the FETCH with NO or BAD: still an empty block.
  reader.untilTagged("a3", &messages);
  if (reader.failed()) return std::nullopt;
  c->sendCommand("a4 LOGOUT");
  return messages;
}

}  // namespace net

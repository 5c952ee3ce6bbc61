// POP3: USER and PASS, STAT for the count (at most 2000 messages), then RETR
// of each message up to its lone "." line, a leading "." of a line removed.
// A message the server refuses is skipped; a connection that is lost or times
// out makes the whole read fail, never a partial mailbox.
#include <memory>
#include "net/connection.h"
#include "net/mailbox_read.h"

namespace net {

namespace {

constexpr int kPopPort = 110;
constexpr int kPopsPort = 995;
constexpr long kMaxMessages = 2000;

bool isOk(const std::string& line) { return line.compare(0, 3, "+OK") == 0; }

// Sends a command and reads its one-line answer; false when the connection
// failed or ended (whatever the answer says).
bool exchange(Connection& c, const std::string& command, std::string& answer) {
  return c.sendCommand(command) && c.readLine(answer) == LineStatus::Ok;
}

// The same, false also unless the answer is +OK.
bool ask(Connection& c, const std::string& command, std::string& answer) {
  return exchange(c, command, answer) && isOk(answer);
}

// The lines of a multi-line answer up to ".", joined with line feeds.
bool readMessage(Connection& c, std::string& message) {
  std::string line;
  bool first = true;
  for (;;) {
    if (c.readLine(line) != LineStatus::Ok) return false;
    if (line == ".") return true;
    if (!first) message += '\n';
    first = false;
    message.append(line, line[0] == '.' ? 1 : 0);
    if (message.size() > kMaxResourceBytes) return false;
  }
}

}  // namespace

std::optional<MessageList> popRead(const UrlParts& url, bool implicitTls) {
  if (!url.hasUserInfo || url.user.empty() || !partsAreSafe(url)) return std::nullopt;
  std::unique_ptr<Connection> c = Connection::open(url.host, url.port ? url.port : implicitTls ? kPopsPort : kPopPort, implicitTls);
  std::string answer;
  if (!c || c->readLine(answer) != LineStatus::Ok || !isOk(answer)) return std::nullopt;
  if (!ask(*c, "USER " + url.user, answer) || !ask(*c, "PASS " + url.password, answer)) return std::nullopt;
  MessageList messages;
  long count = 0;
  if (!exchange(*c, "STAT", answer)) return std::nullopt;
  if (isOk(answer)) count = std::min(std::strtol(answer.c_str() + 3, nullptr, 10), kMaxMessages);
  for (long i = 1; i <= count; i++) {
    if (!exchange(*c, "RETR " + std::to_string(i), answer)) return std::nullopt;
    if (!isOk(answer)) continue;
    std::string message;
    if (!readMessage(*c, message)) return std::nullopt;
    messages.push_back(std::move(message));
  }
  std::string bye;
  if (c->sendCommand("QUIT")) c->readLine(bye);
  return messages;
}

}  // namespace net

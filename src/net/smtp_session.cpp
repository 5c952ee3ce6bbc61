// SMTP client. Replies are read to their last line (a line whose fourth
// character is not "-"); the code is the first line's leading number. The
// client introduces itself with the local host name. AUTH tries PLAIN first
// and LOGIN when PLAIN is refused. The message goes out by length, so no
// byte of it can end the DATA phase early or cut it short.
#include "net/smtp_session.h"
#include <unistd.h>
#include <climits>
#include <strings.h>
#include <cstring>
#include "net/connection.h"
#include "net/reply_parsing.h"
#include "text/binary_text.h"

namespace net {

namespace {

std::string clientName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0 || !name[0]) return "localhost";
  return name;
}

std::string base64(std::string_view bytes) {
  return text::encodeBase64(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// True when an EHLO reply lists the STARTTLS extension.
bool offersStartTls(const std::string& reply) {
  size_t start = 0;
  while (start < reply.size()) {
    size_t end = reply.find('\n', start);
    std::string_view line = std::string_view(reply).substr(start, end - start);
    if (line.size() >= 12 && strncasecmp(line.data() + 4, "STARTTLS", 8) == 0) return true;
    start = end == std::string::npos ? reply.size() : end + 1;
  }
  return false;
}

}  // namespace

std::string dataPhaseText(std::string_view message) {
  std::string out;
  out.reserve(message.size() + message.size() / 32 + 8);
  size_t i = 0;
  do {
    size_t end = message.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = message.size();
    if (i < message.size() && message[i] == '.') out += '.';
    out.append(message.substr(i, end - i)).append("\r\n");
    i = end;
    if (i < message.size()) i += message.compare(i, 2, "\r\n") == 0 ? 2 : 1;
  } while (i < message.size());
  return out + ".\r\n";
}

SmtpSession::SmtpSession(std::unique_ptr<Connection> c) : c_(std::move(c)) {}
SmtpSession::~SmtpSession() = default;

std::unique_ptr<SmtpSession> SmtpSession::open(const SmtpSettings& settings) {
  std::unique_ptr<Connection> c = Connection::open(settings.host, settings.port, settings.implicitTls);
  if (!c) return nullptr;
  std::unique_ptr<SmtpSession> session(new SmtpSession(std::move(c)));
  if (!session->greet(settings)) return nullptr;
  return session;
}

int SmtpSession::readReply() {
  lastReply_.clear();
  std::string line;
  int code = -1;
  for (;;) {
    if (c_->readLine(line) != LineStatus::Ok) return -1;
    if (code < 0) code = replyCode(line);
    lastReply_.append(line).append("\n");
    if (lastReply_.size() > kMaxReplyLine) return -1;
    if (line.size() < 4 || line[3] != '-') return code;
  }
}

int SmtpSession::command(std::string_view text) {
  if (!c_->sendCommand(text)) return -1;
  return readReply();
}

bool SmtpSession::greet(const SmtpSettings& settings) {
  if (readReply() != 220) return false;
  std::string name = clientName();
  bool extended = command("EHLO " + name) == 250;
  if (!extended && (c_->broken() || command("HELO " + name) != 250)) return false;
  if (settings.startTls) {
    if (!extended || !offersStartTls(lastReply_) || command("STARTTLS") != 220 || !c_->startTls(settings.host))
      return false;
    if (command("EHLO " + name) != 250) return false;
  }
  return settings.user.empty() || authenticate(settings.user, settings.password);
}

bool SmtpSession::authenticate(const std::string& user, const std::string& password) {
  std::string plain;
  plain.append(1, '\0').append(user).append(1, '\0').append(password);
  if (command("AUTH PLAIN " + base64(plain)) == 235) return true;
  if (c_->broken()) return false;
  return command("AUTH LOGIN") == 334 && command(base64(user)) == 334 && command(base64(password)) == 235;
}

SmtpOutcome SmtpSession::send(std::string_view sender, const std::vector<std::string>& recipients,
                              std::string_view message) {
  int code = command("MAIL FROM:<" + std::string(sender) + ">");
  // No reply at all (an error, a time-out, or a server that closed the idle
  // session) is a lost connection; any reply is the server's answer.
  if (code != 250 && code != 251) return code < 0 ? SmtpOutcome::LostBeforeMail : SmtpOutcome::Refused;
  for (const std::string& to : recipients) {
    if (to.empty()) continue;
    code = command("RCPT TO:<" + to + ">");
    if (code != 250 && code != 251) return SmtpOutcome::Refused;
  }
  if (command("DATA") != 354 || !c_->sendAll(dataPhaseText(message)) || readReply() != 250) return SmtpOutcome::Refused;
  return SmtpOutcome::Sent;
}

void SmtpSession::quit() {
  if (!c_->broken()) command("QUIT");
}

}  // namespace net

// An SMTP session: greeting, EHLO (or HELO), optional STARTTLS, AUTH, and
// then any number of messages until QUIT.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace net {

struct SmtpSettings {
  std::string host;
  int port = 25;
  std::string user;
  std::string password;
  bool implicitTls = false;  // smtps: TLS from the first byte
  bool startTls = false;     // STARTTLS after EHLO, required when set
};

enum class SmtpOutcome {
  Sent,
  Refused,        // the server refused a step, or the connection failed after MAIL FROM was accepted
  LostBeforeMail  // the connection failed before MAIL FROM was accepted
};

class Connection;

class SmtpSession {
 public:
  // Connects and greets; null when any step fails (no plain fallback when
  // STARTTLS was asked for and is not offered).
  static std::unique_ptr<SmtpSession> open(const SmtpSettings& settings);
  ~SmtpSession();

  SmtpOutcome send(std::string_view sender, const std::vector<std::string>& recipients, std::string_view message);
  // Sends QUIT and reads its reply.
  void quit();

 private:
  explicit SmtpSession(std::unique_ptr<Connection> c);
  // Sends a command and reads the reply code; -1 when the connection failed.
  int command(std::string_view text);
  int readReply();
  bool greet(const SmtpSettings& settings);
  bool authenticate(const std::string& user, const std::string& password);

  std::unique_ptr<Connection> c_;
  std::string lastReply_;  // every line of the last reply, each ending in "\n"
};

// The message as sent in the DATA phase: each line (a line ends at CR LF, a
// lone LF or a lone CR) followed by CR LF, a leading "." doubled, an empty
// message as one empty line, then the final ".".
std::string dataPhaseText(std::string_view message);

}  // namespace net

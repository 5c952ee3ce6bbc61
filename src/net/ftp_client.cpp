// FTP client. A session logs in on the control connection (USER, then PASS
// on 331; anonymous with "wanderkin@" without user information), and runs
// each transfer on a passive data connection: PASV, or EPSV when that
// fails, with only the port taken from the reply - data always goes to the
// control connection's own peer. A transfer needs 125 or 150 before the data
// and 226 or 250 after it. A refusal by the server is an ordinary failure;
// a lost or timed-out connection makes the whole operation fail.
#include "net/ftp_client.h"
#include <cctype>
#include <cstdlib>
#include <memory>
#include "net/connection.h"

namespace net {

namespace {

constexpr int kDefaultPort = 21;

int leadingNumber(std::string_view line) {
  int n = 0;
  for (size_t i = 0; i < line.size() && i < 9 && std::isdigit((unsigned char)line[i]); i++) n = n * 10 + (line[i] - '0');
  return n;
}

// The numbers after "(" in a reply, separated by anything that is not a digit.
std::vector<long> numbersAfterParen(std::string_view reply, size_t skip) {
  std::vector<long> numbers;
  size_t open = reply.find('(');
  if (open == std::string_view::npos) return numbers;
  size_t i = open + 1 + skip;
  while (i < reply.size() && reply[i] != ')') {
    if (!std::isdigit((unsigned char)reply[i])) {
      i++;
      continue;
    }
    long n = 0;
    while (i < reply.size() && std::isdigit((unsigned char)reply[i]) && n < 100000) n = n * 10 + (reply[i++] - '0');
    numbers.push_back(n);
  }
  return numbers;
}

class FtpSession {
 public:
  explicit FtpSession(const UrlParts& url) : url_(url) {}

  bool login() {
    control_ = Connection::open(url_.host, url_.port ? url_.port : kDefaultPort);
    if (!control_ || readReply() != 220) return false;
    bool named = url_.hasUserInfo && !url_.user.empty();
    int code = command("USER " + (named ? url_.user : std::string("anonymous")));
    if (code == 331) {
      bool hasPassword = url_.hasUserInfo && !url_.password.empty();
      code = command("PASS " + (hasPassword ? url_.password : std::string("wanderkin@")));
    }
    return code == 200 || code == 202 || code == 230;
  }

  // Sends a command and reads its reply code; -1 when the connection failed.
  int command(std::string_view text) {
    if (!control_->sendCommand(text)) return -1;
    return readReply();
  }

  // Downloads what command sends on a data connection.
  bool download(std::string_view text, std::string& out) {
    std::unique_ptr<Connection> data = startTransfer(text);
    if (!data) return false;
    bool complete = data->readToEnd(out);
    if (!complete) data->abort();
    data.reset();
    int code = readReply();
    return complete && (code == 226 || code == 250);
  }

  bool upload(std::string_view text, std::string_view bytes) {
    std::unique_ptr<Connection> data = startTransfer(text);
    if (!data) return false;
    if (!data->sendAll(bytes)) {
      // A reset, not a close: the server must not take the part that
      // arrived for the whole file.
      data->abort();
      return false;
    }
    data.reset();
    int code = readReply();
    return code == 226 || code == 250;
  }

  std::optional<std::vector<ListingEntry>> list(const std::string& path) {
    command("TYPE A");
    std::string data;
    std::string target = path.empty() ? "." : path;
    ListingFormat format = ListingFormat::Mlsd;
    if (!download("MLSD " + target, data)) {
      if (transportFailed()) return std::nullopt;
      data.clear();
      format = ListingFormat::List;
      if (!download("LIST " + target, data)) return std::nullopt;
    }
    return parseListing(data, format);
  }

  bool transportFailed() const { return !control_ || control_->broken(); }

 private:
  // Reads a reply: a first line "NNN-" continues until a line with the same
  // number and a space. Its code, or -1 when the connection failed.
  int readReply() {
    std::string line;
    if (control_->readLine(line) != LineStatus::Ok) return -1;
    lastReply_ = line;
    int code = leadingNumber(line);
    if (line.size() < 4 || line[3] != '-') return code;
    std::string_view number = std::string_view(line).substr(0, 3);
    std::string next;
    for (;;) {
      if (control_->readLine(next) != LineStatus::Ok) return -1;
      if (next.size() >= 4 && std::string_view(next).substr(0, 3) == number && next[3] == ' ') return code;
    }
  }

  std::unique_ptr<Connection> openDataConnection() {
    if (command("PASV") == 227) {
      std::vector<long> n = numbersAfterParen(lastReply_, 0);
      if (n.size() >= 6 && n[4] < 256 && n[5] < 256) {
        if (auto data = control_->openToSamePeer((int)(n[4] * 256 + n[5]))) return data;
      }
    }
    if (transportFailed() || command("EPSV") != 229) return nullptr;
    std::vector<long> n = numbersAfterParen(lastReply_, 3);
    if (n.empty() || n[0] <= 0) return nullptr;
    return control_->openToSamePeer((int)n[0]);
  }

  std::unique_ptr<Connection> startTransfer(std::string_view text) {
    std::unique_ptr<Connection> data = openDataConnection();
    if (!data) return nullptr;
    int code = command(text);
    if (code != 125 && code != 150) return nullptr;
    return data;
  }

  const UrlParts& url_;
  std::unique_ptr<Connection> control_;
  std::string lastReply_;
};

bool endsWithSlash(const std::string& s) { return !s.empty() && s.back() == '/'; }

}  // namespace

std::optional<FtpContent> ftpRead(const UrlParts& url) {
  if (!partsAreSafe(url)) return std::nullopt;
  FtpSession session(url);
  if (!session.login()) return std::nullopt;
  FtpContent content;
  if (url.path.empty() || endsWithSlash(url.path)) {
    auto entries = session.list(url.path);
    if (!entries) return std::nullopt;
    content.isListing = true;
    content.entries = std::move(*entries);
    return content;
  }
  session.command("TYPE I");
  if (session.download("RETR " + url.path, content.data)) return content;
  if (session.transportFailed() || session.command("CWD " + url.path) != 250) return std::nullopt;
  auto entries = session.list(".");
  if (!entries) return std::nullopt;
  content.data.clear();
  content.isListing = true;
  content.entries = std::move(*entries);
  return content;
}

bool ftpWrite(const UrlParts& url, std::string_view bytes, bool append) {
  if (url.path.empty() || !partsAreSafe(url)) return false;
  FtpSession session(url);
  if (!session.login() || session.command("TYPE I") < 0) return false;
  return session.upload((append ? "APPE " : "STOR ") + url.path, bytes);
}

bool ftpIsDirectory(const UrlParts& url) {
  if (url.path.empty() || url.path == "/") return true;
  if (!partsAreSafe(url)) return false;
  FtpSession session(url);
  return session.login() && session.command("CWD " + url.path) == 250;
}

}  // namespace net

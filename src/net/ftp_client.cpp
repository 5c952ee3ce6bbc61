// FTP client. A session logs in on the control connection (USER, then PASS
// on 331; anonymous with "wanderkin@" without user information), and runs
// each transfer on a passive data connection: PASV, or EPSV when that
// fails, with only the port taken from the reply - data always goes to the
// control connection's own peer. A transfer needs 125 or 150 before the data
// and 226 or 250 after it. A refusal by the server is an ordinary failure;
// a lost or timed-out connection makes the whole operation fail.
#include "net/ftp_client.h"
#include <memory>
#include "net/connection.h"
#include "net/reply_parsing.h"

namespace net {

namespace {

constexpr int kDefaultPort = 21;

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
  bool download(std::string_view text, core::ByteBuffer& out) {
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
    std::string target = path.empty() ? "." : path;
    {
      core::ByteBuffer data;
      if (download("MLSD " + target, data)) return parseListing(data.view(), ListingFormat::Mlsd);
    }
    if (transportFailed()) return std::nullopt;
    core::ByteBuffer data;
    if (!download("LIST " + target, data)) return std::nullopt;
    return parseListing(data.view(), ListingFormat::List);
  }

  bool transportFailed() const { return !control_ || control_->broken(); }

 private:
  // Reads a reply: a first line "NNN-" continues until a line with the same
  // number and a space. Its code, or -1 when the connection failed.
  int readReply() {
    std::string line;
    if (control_->readLine(line) != LineStatus::Ok) return -1;
    lastReply_ = line;
    int code = replyCode(line);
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
      if (std::optional<int> port = passivePort(lastReply_))
        if (auto data = control_->openToSamePeer(*port)) return data;
    }
    if (transportFailed() || command("EPSV") != 229) return nullptr;
    std::optional<int> port = extendedPassivePort(lastReply_);
    return port ? control_->openToSamePeer(*port) : nullptr;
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

bool ftpRead(const UrlParts& url, FtpContent& content) {
  if (!partsAreSafe(url)) return false;
  FtpSession session(url);
  if (!session.login()) return false;
  std::optional<std::vector<ListingEntry>> entries;
  if (url.path.empty() || endsWithSlash(url.path)) {
    entries = session.list(url.path);
  } else {
    session.command("TYPE I");
    if (session.download("RETR " + url.path, content.data)) return true;
    if (session.transportFailed() || session.command("CWD " + url.path) != 250) return false;
    entries = session.list(".");
  }
  if (!entries) return false;
  content.isListing = true;
  content.entries = std::move(*entries);
  return true;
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

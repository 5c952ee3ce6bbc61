// Fuzz target for the mail clients' reply readers. A peer on loopback, in
// this process, answers with the fuzz bytes (all at once, then the end of
// its stream) whatever is asked, and the POP3, IMAP or SMTP client, picked
// by the first byte, reads them: greeting, login, counts, messages, IMAP
// literals and multi-line SMTP replies, all through the buffered line
// reader. Nothing may crash, read out of bounds or wait for more bytes.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <thread>
#include "net/mailbox_read.h"
#include "net/smtp_session.h"

namespace {

// A listening socket on 127.0.0.1 with a port the system picked; accept
// gives up after 15 s, so a client that never connects cannot hang a run.
struct Listener {
  int fd = -1;
  int port = 0;
  Listener() {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    timeval patience{15, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 4) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      std::abort();
    port = ntohs(address.sin_port);
  }
};

// Serves one connection: sends the bytes and ends its side. The connection
// stays open (what the client sends waits in its buffer) until `accepted` is
// closed after the client is done, so the client never waits for this thread
// after the first bytes.
void serveOnce(int listener, std::string_view bytes, int* accepted) {
  int fd = *accepted = accept(listener, nullptr, nullptr);
  if (fd < 0) return;
  while (!bytes.empty()) {
    ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) break;
    bytes.remove_prefix((size_t)sent);
  }
  shutdown(fd, SHUT_WR);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Listener listener;
  if (size == 0) return 0;
  std::string_view reply(reinterpret_cast<const char*>(data) + 1, size - 1);
  int accepted = -1;
  std::thread peer(serveOnce, listener.fd, reply, &accepted);
  net::UrlParts url;
  url.host = "127.0.0.1";
  url.port = listener.port;
  url.user = "user";
  url.password = "secret";
  url.hasUserInfo = true;
  switch (data[0] % 3) {
    case 0:
      net::popRead(url, false);
      break;
    case 1:
      net::imapRead(url, false);
      break;
    default: {
      net::SmtpSettings settings{url.host, url.port, url.user, url.password};
      if (auto session = net::SmtpSession::open(settings)) session->send("a@x.test", {"b@x.test"}, "text\n.line");
    }
  }
  peer.join();
  if (accepted >= 0) close(accepted);
  return 0;
}

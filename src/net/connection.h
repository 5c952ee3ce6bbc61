// A TCP connection to a server, optionally wrapped in TLS, with one buffered
// reader. Every blocking step (connect, each wait for bytes, each wait to
// send) is bounded by kStepTimeoutMs; a step that times out or fails marks
// the connection broken and every later step fails at once, so a client can
// tell a transport failure from a refusal by the server.
#pragma once
#include <sys/socket.h>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include "core/byte_buffer.h"

typedef struct ssl_st SSL;

namespace net {

constexpr int kStepTimeoutMs = 12000;
// A reply line longer than this fails the operation instead of being cut.
constexpr size_t kMaxReplyLine = size_t(1) << 20;
// A command longer than this (without its CR LF) is refused, not cut.
constexpr size_t kMaxCommandLine = 64 * 1024;
// The most bytes one received resource may have: it must fit one series.
constexpr size_t kMaxResourceBytes = core::ByteBuffer::kMaxSeriesBytes;

// Waits for events on fd for at most timeoutMs in all, resuming after
// signals with the time that is left. True when an event arrived.
bool pollFor(int fd, short events, int timeoutMs);

// Receives exactly n bytes from the socket fd, without blocking, straight into
// out's free room; false when the peer closes first, on an error, when no
// byte comes for idleMs, or when out cannot make room for n bytes.
bool receiveExactly(int fd, core::ByteBuffer& out, size_t n, int idleMs);

enum class LineStatus { Ok, End, Failed };

class Connection {
 public:
  // Resolves host for any address family and connects to the first address
  // that answers; null when none does or host/port are out of range.
  static std::unique_ptr<Connection> open(const std::string& host, int port);
  // The same, with a TLS handshake first when implicitTls is set.
  static std::unique_ptr<Connection> open(const std::string& host, int port, bool implicitTls);
  // A second connection to the address this one is connected to, at another
  // port (FTP data connections never go anywhere else).
  std::unique_ptr<Connection> openToSamePeer(int port) const;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // TLS client handshake; the server's certificate must chain to the system's
  // store or to the file named by PLEXA_CA_FILE and match serverName.
  bool startTls(const std::string& serverName);

  bool sendAll(std::string_view bytes);
  // Sends command followed by CR LF; refuses one over kMaxCommandLine.
  bool sendCommand(std::string_view command);

  // One line up to a line feed, carriage returns dropped. End: the peer
  // closed before any byte of the line; Failed: time-out, error, or a line
  // over kMaxReplyLine. A last line without line feed is still a line.
  LineStatus readLine(std::string& line);
  // Exactly n bytes, appended to keep (dropped when keep is null).
  bool readExact(size_t n, std::string* keep);
  // Everything up to the peer's orderly close, appended to out. False on a
  // transport error or when out would pass its limit.
  bool readToEnd(core::ByteBuffer& out);

  // Closes at once with a reset, so the peer sees an aborted transfer rather
  // than a complete one.
  void abort();
  bool broken() const { return broken_; }

 private:
  explicit Connection(int fd) : fd_(fd) {}
  // Waits for the socket to be readable (or writable); false on time-out.
  bool waitFor(short events);
  // Fills the read buffer; 0 at the peer's close, -1 on failure.
  long fill();
  long receive(char* into, size_t n);

  int fd_;
  SSL* tls_ = nullptr;
  bool broken_ = false;
  sockaddr_storage peer_{};
  socklen_t peerLength_ = 0;
  std::string buffer_;
  size_t begin_ = 0;  // unread bytes are buffer_[begin_, end_)
  size_t end_ = 0;
};

}  // namespace net

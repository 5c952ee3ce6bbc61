// Sockets: non-blocking connect tried address by address, poll before every
// read and write with the step time-out (EINTR resumes with the time left),
// MSG_NOSIGNAL on plain sends and SIGPIPE held back around TLS writes, so a
// peer that hangs up can never end the process.
#include "net/connection.h"
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cstring>
#include "net/tls_context.h"

namespace net {

namespace {

// Most bytes one fill() receives; fill keeps this much free after end_, and readToEnd asks out for
// this much room per receive.
constexpr size_t kReadChunk = 256 * 1024;

// Connects a non-blocking socket to one address within the step time-out.
int connectTo(const sockaddr* address, socklen_t length) {
  int fd = socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (connect(fd, address, length) == 0) return fd;
  int error = 0;
  socklen_t size = sizeof error;
  // Writable only means the attempt ended; SO_ERROR of 0 tells success, and a time-out or error
  // closes the socket so open tries the next address.
  if (errno == EINPROGRESS && pollFor(fd, POLLOUT, kStepTimeoutMs) &&
      getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
    return fd;
  close(fd);
  return -1;
}

// Holds SIGPIPE back while OpenSSL writes to the socket (it uses write(),
// which cannot take MSG_NOSIGNAL), then discards one it raised.
class SigpipeHeld {
 public:
  // A SIGPIPE already pending is noted so the destructor leaves it alone; the block is per thread,
  // and the old mask is kept to restore.
  SigpipeHeld() {
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE);
    sigset_t block;
    sigemptyset(&block);
    sigaddset(&block, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &block, &saved_);
  }
  ~SigpipeHeld() {
    // A zero time-out makes sigtimedwait take any SIGPIPE raised while blocked without ever
    // waiting.
    if (!wasPending_) {
      sigset_t pipe;
      sigemptyset(&pipe);
      sigaddset(&pipe, SIGPIPE);
      timespec zero{0, 0};
      while (sigtimedwait(&pipe, nullptr, &zero) > 0) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }

 private:
  sigset_t saved_;
  bool wasPending_;
};

}  // namespace

bool pollFor(int fd, short events, int timeoutMs) {
  // One deadline for all polls: a signal after 5000 of 12000 ms leaves about 7000 ms for the next
  // poll.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    pollfd p{fd, events, 0};
    int n = poll(&p, 1, (int)left.count());
    if (n > 0) return true;
    if (n == 0 || errno != EINTR) return false;
  }
}

bool receiveExactly(int fd, core::ByteBuffer& out, size_t n, int idleMs) {
  if (n > out.makeRoom(n)) return false;
  while (n > 0) {
    // MSG_DONTWAIT never blocks, so all waiting goes through pollFor; idleMs restarts at each
    // wait, bounding the gap between bytes, not the total.
    long got = recv(fd, out.end(), n, MSG_DONTWAIT);
    if (got > 0) {
      out.commit((size_t)got);
      n -= (size_t)got;
      continue;
    }
    if (got == 0) return false;
    if (errno == EINTR) continue;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !pollFor(fd, POLLIN, idleMs)) return false;
  }
  return true;
}

std::unique_ptr<Connection> Connection::open(const std::string& host, int port) {
  if (host.empty() || port < 1 || port > 65535) return nullptr;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
  std::unique_ptr<Connection> result;
  // Stops at the first address that connects, keeping it for openToSamePeer.
  for (addrinfo* a = found; a && !result; a = a->ai_next) {
    int fd = connectTo(a->ai_addr, a->ai_addrlen);
    if (fd < 0) continue;
    result.reset(new Connection(fd));
    std::memcpy(&result->peer_, a->ai_addr, a->ai_addrlen);
    result->peerLength_ = a->ai_addrlen;
  }
  freeaddrinfo(found);
  return result;
}

std::unique_ptr<Connection> Connection::open(const std::string& host, int port, bool implicitTls) {
  std::unique_ptr<Connection> c = open(host, port);
  if (c && implicitTls && !c->startTls(host)) return nullptr;
  return c;
}

std::unique_ptr<Connection> Connection::openToSamePeer(int port) const {
  if (port < 1 || port > 65535) return nullptr;
  // Only the port changes, in network byte order; families other than IPv4 and IPv6 are refused.
  sockaddr_storage address = peer_;
  if (address.ss_family == AF_INET)
    reinterpret_cast<sockaddr_in*>(&address)->sin_port = htons((uint16_t)port);
  else if (address.ss_family == AF_INET6)
    reinterpret_cast<sockaddr_in6*>(&address)->sin6_port = htons((uint16_t)port);
  else
    return nullptr;
  int fd = connectTo(reinterpret_cast<sockaddr*>(&address), peerLength_);
  if (fd < 0) return nullptr;
  std::unique_ptr<Connection> result(new Connection(fd));
  result->peer_ = address;
  result->peerLength_ = peerLength_;
  return result;
}

Connection::~Connection() {
  // close_notify is sent only on an unbroken connection, with SIGPIPE held since the peer may be
  // gone.
  if (tls_) {
    SigpipeHeld held;
    if (!broken_) SSL_shutdown(tls_);
    SSL_free(tls_);
  }
  if (fd_ >= 0) close(fd_);
}

void Connection::abort() {
  // Zero-time linger makes close send a reset; fd_ = -1 and broken_ keep the destructor from a
  // second close or an SSL_shutdown.
  linger reset{1, 0};
  setsockopt(fd_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  if (tls_) {
    SSL_free(tls_);
    tls_ = nullptr;
  }
  close(fd_);
  fd_ = -1;
  broken_ = true;
}

bool Connection::waitFor(short events) {
  if (pollFor(fd_, events, kStepTimeoutMs)) return true;
  broken_ = true;
  return false;
}

bool Connection::startTls(const std::string& serverName) {
  if (broken_ || tls_) return false;
  tls_ = newTlsSession(fd_, serverName);
  // Marks the connection broken and yields false in one expression.
  if (!tls_) return !(broken_ = true);
  for (;;) {
    int r;
    {
      SigpipeHeld held;
      r = SSL_do_handshake(tls_);
    }
    if (r == 1) return true;
    int e = SSL_get_error(tls_, r);
    // Each time OpenSSL needs the socket, the handshake waits up to the step time-out in the
    // direction it asked for and resumes; any other error ends it broken.
    if ((e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) || !waitFor(e == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT)) {
      ERR_clear_error();
      return !(broken_ = true);
    }
  }
}

bool Connection::sendAll(std::string_view bytes) {
  while (!broken_ && !bytes.empty()) {
    long sent;
    short wait = POLLOUT;
    if (tls_) {
      SigpipeHeld held;
      size_t done = 0;
      int r = SSL_write_ex(tls_, bytes.data(), bytes.size(), &done);
      sent = r == 1 ? (long)done : -1;
      if (r != 1) {
        int e = SSL_get_error(tls_, r);
        // TLS may need to read before it can write, so WANT_READ waits for input instead.
        if (e == SSL_ERROR_WANT_READ) wait = POLLIN;
        else if (e != SSL_ERROR_WANT_WRITE) broken_ = true;
        ERR_clear_error();
      }
    } else {
      sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      // EAGAIN, EWOULDBLOCK or EINTR leave sent negative without breaking, so the loop waits and
      // retries.
      if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) broken_ = true;
    }
    // A failed send that left the connection whole waits for the socket; a time-out there sets
    // broken_ and ends the loop.
    if (sent > 0)
      bytes.remove_prefix((size_t)sent);
    else if (!broken_)
      waitFor(wait);
  }
  return !broken_;
}

bool Connection::sendCommand(std::string_view command) {
  if (command.size() > kMaxCommandLine) return false;
  std::string line;
  line.reserve(command.size() + 2);
  line.append(command).append("\r\n");
  return sendAll(line);
}

long Connection::receive(char* into, size_t n) {
  for (;;) {
    if (broken_) return -1;
    short wait = POLLIN;
    if (tls_) {
      size_t got = 0;
      int r = SSL_read_ex(tls_, into, n, &got);
      if (r == 1) return (long)got;
      int e = SSL_get_error(tls_, r);
      ERR_clear_error();
      // The peer's TLS close reads as 0, like a plain recv of 0.
      if (e == SSL_ERROR_ZERO_RETURN) return 0;
      if (e == SSL_ERROR_WANT_WRITE) wait = POLLOUT;
      else if (e != SSL_ERROR_WANT_READ) return broken_ = true, -1;
    } else {
      long got = recv(fd_, into, n, 0);
      if (got >= 0) return got;
      if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return broken_ = true, -1;
    }
    if (!waitFor(wait)) return -1;
  }
}

long Connection::fill() {
  // Compaction happens only when under kReadChunk is free after end_: size 256 KiB, begin_ 200
  // KiB, end_ 250 KiB erases 200 KiB, sets end_ to 50 KiB and resizes to 306 KiB.
  if (begin_ == end_) begin_ = end_ = 0;
  if (buffer_.size() < end_ + kReadChunk) {
    if (begin_ > 0) {
      buffer_.erase(0, begin_);
      end_ -= begin_;
      begin_ = 0;
    }
    if (buffer_.size() < end_ + kReadChunk) buffer_.resize(end_ + kReadChunk);
  }
  long got = receive(buffer_.data() + end_, kReadChunk);
  if (got > 0) end_ += (size_t)got;
  return got;
}

LineStatus Connection::readLine(std::string& line) {
  line.clear();
  // Set by any byte or line feed, so a close after part of a line gives Ok, a close before
  // anything gives End, and a bare line feed gives an empty Ok line.
  bool any = false;
  for (;;) {
    const char* start = buffer_.data() + begin_;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    size_t take = lf ? (size_t)(lf - start) : end_ - begin_;
    any = any || lf || take > 0;
    size_t from = line.size();
    line.append(start, take);
    // Only the newly appended part is searched, and every CR in it is removed, not just one before
    // the line feed.
    if (std::memchr(start, '\r', take)) line.erase(std::remove(line.begin() + from, line.end(), '\r'), line.end());
    begin_ += take + (lf ? 1 : 0);
    if (line.size() > kMaxReplyLine) return broken_ = true, LineStatus::Failed;
    if (lf) return LineStatus::Ok;
    long got = fill();
    if (got < 0) return LineStatus::Failed;
    if (got == 0) return any ? LineStatus::Ok : LineStatus::End;
  }
}

bool Connection::readExact(size_t n, std::string* keep) {
  while (n > 0) {
    // A close before n bytes counts as failure and marks the connection broken.
    if (begin_ == end_ && fill() <= 0) return !(broken_ = true);
    size_t take = std::min(n, end_ - begin_);
    if (keep) keep->append(buffer_.data() + begin_, take);
    begin_ += take;
    n -= take;
  }
  return true;
}

bool Connection::readToEnd(core::ByteBuffer& out) {
  // Bytes already read ahead into buffer_ come first, so nothing buffered by readLine is lost.
  if (!out.append(buffer_.data() + begin_, end_ - begin_)) return !(broken_ = true);
  begin_ = end_ = 0;
  // Bytes are received straight into the result, which grows by doubling.
  for (;;) {
    // An error here fails as well, since only the peer's close makes fill return 0.
    if (out.spaceLeft() == 0) return fill() == 0 || !(broken_ = true);  // full: any more byte is too many
    size_t room = out.makeRoom(kReadChunk);
    if (room == 0) return !(broken_ = true);
    long got = receive(reinterpret_cast<char*>(out.end()), room);
    if (got == 0) return true;
    if (got < 0) return false;
    out.commit((size_t)got);
  }
}

}  // namespace net

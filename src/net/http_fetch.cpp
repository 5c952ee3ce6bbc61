// HTTP through libcurl, one easy handle per fetch. Only http and https are
// allowed, for the request and for up to 10 redirects. The request carries
// the user agent "PLEXA2-clone/1.0" and no Accept or Accept-Encoding header;
// the path goes out as written (bytes that may not stand in a request line
// percent-encoded), with its query and without its fragment; user
// information in the URL is dropped, never sent as credentials. Connecting
// may take 15 s, and a transfer fails after 15 s without a byte; there is no
// limit on the total time. Certificates and host names are always checked;
// PLEXA_CA_FILE adds a CA file to the system's store. The usual proxy
// environment variables apply.
//
// A plain HTTP/1.x body of announced length is received straight into the
// result once libcurl has handed over what it had read past the headers:
// libcurl would otherwise receive every byte into its own buffer first and
// pass it on in 16 KiB pieces to be copied.
#include "net/http_fetch.h"
#include <curl/curl.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>
#include "net/connection.h"
#include "net/tls_context.h"
#include "net/url_parts.h"

namespace net {

namespace {

constexpr long kConnectTimeoutMs = 15000;
constexpr auto kIdleLimit = std::chrono::seconds(15);
constexpr long kMaxRedirects = 10;
constexpr long kReceiveBuffer = 512 * 1024;
constexpr const char* kUserAgent = "PLEXA2-clone/1.0";

struct Transfer {
  CURL* curl;
  core::ByteBuffer& body;
  std::chrono::steady_clock::time_point lastByte = std::chrono::steady_clock::now();
  bool sized = false;
  curl_off_t announced = -1;
  // The sockets libcurl has open, made and closed through our callbacks.
  std::vector<curl_socket_t> sockets{};
  // Whether the rest of the body may come straight from the socket; decided
  // at the first piece of the body.
  bool directPossible = false;
  bool receivedDirectly = false;
};

bool proxyConfigured() {
  for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// The body may be read from the socket by us only when the socket carries
// exactly the body's bytes: plain HTTP/1.x (no TLS, no proxy in between),
// a length announced (libcurl announces none for a chunked body, whatever
// Content-Length says), and a single connection open so there is no doubt
// which socket it is.
bool directReceivePossible(const Transfer& t) {
  if (t.announced <= 0 || t.sockets.size() != 1 || proxyConfigured()) return false;
  char* scheme = nullptr;
  long version = 0;
  curl_easy_getinfo(t.curl, CURLINFO_SCHEME, &scheme);
  curl_easy_getinfo(t.curl, CURLINFO_HTTP_VERSION, &version);
  return scheme && strcasecmp(scheme, "http") == 0 &&
         (version == CURL_HTTP_VERSION_1_0 || version == CURL_HTTP_VERSION_1_1);
}

// True once libcurl has passed on every body byte it took off the socket,
// so the socket's next byte is the body's next.
bool allReceivedBytesPassedOn(const Transfer& t) {
  curl_off_t taken = -1;
  curl_easy_getinfo(t.curl, CURLINFO_SIZE_DOWNLOAD_T, &taken);
  return taken >= 0 && (size_t)taken == t.body.size();
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  t->lastByte = std::chrono::steady_clock::now();
  if (!t->sized) {
    // Room for the announced length at once: the body is written into its
    // final storage without ever being moved.
    t->sized = true;
    curl_easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &t->announced);
    if (t->announced > 0 && !t->body.reserve((size_t)t->announced)) return 0;
    t->directPossible = directReceivePossible(*t);
  }
  // Too much for one series (or no memory) ends the transfer with an error.
  if (!t->body.append(data, n)) return 0;
  if (t->directPossible && (size_t)t->announced > t->body.size() && allReceivedBytesPassedOn(*t)) {
    // The rest comes straight from the socket; libcurl is then stopped, as
    // it has nothing left to read.
    t->receivedDirectly = receiveExactly(t->sockets.front(), t->body, (size_t)t->announced - t->body.size(),
                                         (int)std::chrono::milliseconds(kIdleLimit).count());
    return CURL_WRITEFUNC_ERROR;
  }
  return n;
}

size_t onHeader(char*, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->lastByte = std::chrono::steady_clock::now();
  return size * count;
}

curl_socket_t onOpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
  int fd = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (fd < 0) return CURL_SOCKET_BAD;
  static_cast<Transfer*>(user)->sockets.push_back(fd);
  return fd;
}

int onCloseSocket(void* user, curl_socket_t fd) {
  auto& sockets = static_cast<Transfer*>(user)->sockets;
  sockets.erase(std::remove(sockets.begin(), sockets.end(), fd), sockets.end());
  return close(fd);
}

// The idle watchdog: called about once a second while the transfer runs.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return std::chrono::steady_clock::now() - t->lastByte > kIdleLimit ? 1 : 0;
}

// The URL as it goes to libcurl: without user information and fragment, and
// with blanks, control bytes and bytes above 127 percent-encoded.
std::string requestUrl(std::string_view url) {
  size_t hash = url.find('#');
  if (hash != std::string_view::npos) url = url.substr(0, hash);
  size_t authorityStart = url.find("://") + 3;
  size_t authorityEnd = url.find_first_of("/?", authorityStart);
  if (authorityEnd == std::string_view::npos) authorityEnd = url.size();
  std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
  size_t at = authority.rfind('@');
  std::string out(url.substr(0, authorityStart));
  out += at == std::string_view::npos ? authority : authority.substr(at + 1);
  static const char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : url.substr(authorityEnd)) {
    if (c <= 0x20 || c >= 0x7F) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += (char)c;
    }
  }
  return out;
}

}  // namespace

bool httpFetch(std::string_view url, core::ByteBuffer& body) {
  if (!hasPrefixNoCase(url, "http://") && !hasPrefixNoCase(url, "https://")) return false;
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!ready) return false;
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  Transfer transfer{curl, body};
  std::string target = requestUrl(url);
  std::string caFile = extraCaFile();
  curl_slist* headers = curl_slist_append(nullptr, "Accept:");
  curl_easy_setopt(curl, CURLOPT_URL, target.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBuffer);
  // A body announced too large for one series is refused before it is read.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, (curl_off_t)core::ByteBuffer::kMaxSeriesBytes);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, "/etc/ssl/certs");
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, onOpenSocket);
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, onCloseSocket);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &transfer);
  CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);
  return result == CURLE_OK || (result == CURLE_WRITE_ERROR && transfer.receivedDirectly);
}

}  // namespace net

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
#include "net/http_fetch.h"
#include <curl/curl.h>
#include <chrono>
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
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  t->lastByte = std::chrono::steady_clock::now();
  if (!t->sized) {
    // Room for the announced length at once: the body is written into its
    // final storage without ever being moved.
    t->sized = true;
    curl_off_t announced = -1;
    curl_easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced > 0 && !t->body.reserve((size_t)announced)) return 0;
  }
  // Too much for one series (or no memory) ends the transfer with an error.
  return t->body.append(data, n) ? n : 0;
}

size_t onHeader(char*, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->lastByte = std::chrono::steady_clock::now();
  return size * count;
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
  CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);
  return result == CURLE_OK;
}

}  // namespace net

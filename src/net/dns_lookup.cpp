// Name resolution for dns:// URLs through getaddrinfo.
#include "net/dns_lookup.h"
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>
#include <climits>

namespace net {

namespace {

// Only the first result is used, turned into numeric text by getnameinfo; any failure of either
// call gives none.
std::optional<std::string> firstAddress(const std::string& name, int family) {
  addrinfo hints{};
  hints.ai_family = family;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
  char text[NI_MAXHOST];
  int r = getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  freeaddrinfo(found);
  if (r != 0) return std::nullopt;
  return std::string(text);
}

}  // namespace

std::optional<std::string> dnsLookup(const std::string& name) {
  if (name.empty()) {
    char host[HOST_NAME_MAX + 1] = {};
    // The array is zeroed and one byte less than its size is passed, so the name stays terminated
    // even when gethostname truncates it.
    if (gethostname(host, sizeof host - 1) != 0) return std::nullopt;
    return std::string(host);
  }
  // An AF_INET lookup first prefers an IPv4 address; only when it fails may AF_UNSPEC return
  // another family, such as IPv6.
  if (auto v4 = firstAddress(name, AF_INET)) return v4;
  return firstAddress(name, AF_UNSPEC);
}

}  // namespace net

// Fuzz target for URL splitting: any text is split or refused without
// reading outside it, and a split URL keeps what the scheme clients rely on
// (a host, a short lower-case scheme, a path from its "/", no negative port).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include "net/url_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view url(reinterpret_cast<const char*>(data), size);
  if (std::optional<net::UrlParts> parts = net::splitUrl(url)) {
    if (parts->host.empty() || parts->scheme.empty() || parts->scheme.size() > 15 || parts->port < 0) std::abort();
    for (char c : parts->scheme)
      if (std::isupper((unsigned char)c)) std::abort();
    if (!parts->path.empty() && parts->path[0] != '/') std::abort();
    if (!parts->hasUserInfo && (!parts->user.empty() || !parts->password.empty())) std::abort();
    net::partsAreSafe(*parts);
  }
  if (net::percentDecode(url).size() > size) std::abort();
  return 0;
}

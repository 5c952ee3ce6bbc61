// URL splitting: the authority runs to the first "/" after "://"; its last
// "@" ends the user information, whose first ":" separates the password; a
// bracketed host holds an IPv6 literal; the port is read as a decimal prefix.
#include "net/url_parts.h"
#include <cctype>
#include <climits>
#include "text/binary_text.h"

namespace net {

namespace {
// Longest scheme splitUrl accepts. When "://" is found further in than this, the whole URL is
// refused rather than taking that text as a scheme.
constexpr size_t kMaxSchemeLength = 15;
}

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); i++) {
    // Both hex characters must lie inside the text, so a "%" in the last two places stays as it
    // is, for example "a%4" stays "a%4". A "%" followed by non-hex characters is also copied
    // unchanged.
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = text::hexDigit(text[i + 1]), lo = text::hexDigit(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += (char)(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The view is built with length 3 so that the NUL is one of the searched characters; the literal
// alone would end at it.
bool breaksCommandLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool partsAreSafe(const UrlParts& parts) {
  // These checks see the decoded fields, and decoding can produce these bytes, since "%0A" becomes
  // a line feed.
  return !breaksCommandLine(parts.user) && !breaksCommandLine(parts.password) && !breaksCommandLine(parts.path);
}

bool hasPrefixNoCase(std::string_view url, std::string_view prefix) {
  // Only the first prefix.size() characters are compared; whatever follows in url is not looked
  // at.
  if (url.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); i++)
    if (std::tolower((unsigned char)url[i]) != std::tolower((unsigned char)prefix[i])) return false;
  return true;
}

std::optional<UrlParts> splitUrl(std::string_view url) {
  size_t sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0 || sep > kMaxSchemeLength) return std::nullopt;
  UrlParts parts;
  for (char c : url.substr(0, sep)) parts.scheme += (char)std::tolower((unsigned char)c);
  std::string_view rest = url.substr(sep + 3);
  size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  std::string_view path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  // The last "@" is used, so "a@b@host" gives user "a@b" and host "host".
  size_t at = authority.rfind('@');
  if (at != std::string_view::npos) {
    std::string_view info = authority.substr(0, at);
    // The first ":" is used, so the password may itself contain colons.
    size_t colon = info.find(':');
    parts.user = percentDecode(info.substr(0, colon));
    if (colon != std::string_view::npos) parts.password = percentDecode(info.substr(colon + 1));
    parts.hasUserInfo = true;
    authority = authority.substr(at + 1);
  }
  size_t hostEnd;
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    parts.host = std::string(authority.substr(1, close - 1));
    hostEnd = close + 1;
  } else {
    // An unbracketed host ends at its first ":", so an IPv6 literal has to be bracketed.
    hostEnd = authority.find(':');
    if (hostEnd == std::string_view::npos) hostEnd = authority.size();
    parts.host = std::string(authority.substr(0, hostEnd));
  }
  // After "]", anything other than ":" is ignored; "[::1]x" gives host "::1" and port 0.
  if (hostEnd < authority.size() && authority[hostEnd] == ':') {
    // A decimal prefix; digits past the range of a port make it invalid
    // rather than wrapping round to some other port.
    long long port = 0;
    // Reading stops at the first non-digit, so ":80abc" gives 80. A ":" with no digits leaves 0,
    // the same as naming no port.
    for (size_t i = hostEnd + 1; i < authority.size() && std::isdigit((unsigned char)authority[i]); i++)
      if ((port = port * 10 + (authority[i] - '0')) > INT_MAX) port = INT_MAX;
    parts.port = (int)port;
  }
  parts.path = percentDecode(path);
  if (parts.host.empty()) return std::nullopt;
  return parts;
}

}  // namespace net

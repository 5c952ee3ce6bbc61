// A URL text split into the parts the scheme clients use: scheme, user,
// password, host, port and path, with percent-decoding of the user
// information and the path.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace net {

struct UrlParts {
  std::string scheme;    // lower-cased text before "://"
  std::string user;      // percent-decoded
  std::string password;  // percent-decoded; never shown anywhere
  std::string host;      // without the brackets of an IPv6 literal
  int port = 0;          // 0 when the URL names none
  std::string path;      // from the first "/" after the host, percent-decoded
  bool hasUserInfo = false;
};

// Splits a URL; none when there is no "://", the scheme is empty or longer
// than 15 characters, a "[" host lacks its "]", or the host is empty.
std::optional<UrlParts> splitUrl(std::string_view url);

// "%" and two hex digits become that byte; any other "%" stays.
std::string percentDecode(std::string_view text);

// True when text holds a carriage return, line feed or NUL: such a text would
// end a protocol command early and start another.
bool breaksCommandLine(std::string_view text);

// True when the user, password and path are safe to put into commands.
bool partsAreSafe(const UrlParts& parts);

// True when url starts with prefix, ignoring letter case.
bool hasPrefixNoCase(std::string_view url, std::string_view prefix);

}  // namespace net

// The HTTP and HTTPS fetch: one GET through libcurl.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace net {

// The body of a GET of url, whatever the status code; none when the URL is
// not http:// or https://, or when the transfer fails in any way (time-out,
// certificate, redirect limit, a body cut short): never the bytes so far.
std::optional<std::string> httpFetch(std::string_view url);

}  // namespace net

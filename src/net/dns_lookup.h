// The dns:// scheme: a host name to the numeric text of its first address.
#pragma once
#include <optional>
#include <string>

namespace net {

// IPv4 addresses first, any family when there is none; the empty name gives
// the local host name. No reverse lookup. None on any failure.
std::optional<std::string> dnsLookup(const std::string& name);

}  // namespace net

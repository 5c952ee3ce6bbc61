// The HTTP and HTTPS fetch: one GET through libcurl.
#pragma once
#include <string_view>
#include "core/byte_buffer.h"

namespace net {

// A GET of url: its body, whatever the status code, is appended to body.
// False when the URL is not http:// or https://, or when the transfer fails
// in any way (time-out, certificate, redirect limit, a body cut short or too
// large for one series); the bytes so far are then no result.
bool httpFetch(std::string_view url, core::ByteBuffer& body);

}  // namespace net

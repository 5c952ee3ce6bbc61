// Fuzz target for what an FTP server's bytes are parsed into: directory
// listings in the MLSD and LIST forms, reply codes and the data port of
// PASV and EPSV answers. The first byte picks the parser.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include "net/ftp_listing.h"
#include "net/reply_parsing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
    case 1: {
      auto format = data[0] % 3 == 0 ? net::ListingFormat::Mlsd : net::ListingFormat::List;
      for (const net::ListingEntry& e : net::parseListing(bytes, format))
        if (e.name.empty() || e.name == "." || e.name == ".." || e.name.find('\n') != std::string::npos) std::abort();
      break;
    }
    default: {
      if (net::replyCode(bytes) < 0) std::abort();
      if (std::optional<int> port = net::passivePort(bytes); port && (*port < 0 || *port > 65535)) std::abort();
      if (std::optional<int> port = net::extendedPassivePort(bytes); port && (*port < 1 || *port > 65535)) std::abort();
    }
  }
  return 0;
}

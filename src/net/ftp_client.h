// The ftp:// scheme: reading a file or a directory listing, storing a file
// and testing for a directory. One control connection per call.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "core/byte_buffer.h"
#include "net/ftp_listing.h"
#include "net/url_parts.h"

namespace net {

struct FtpContent {
  bool isListing = false;
  core::ByteBuffer data;              // the file's bytes (unused for a listing)
  std::vector<ListingEntry> entries;  // the listing
};

// A path that is empty or ends in "/" is listed; any other path is fetched
// as a file and, when that is refused, listed after a successful CWD. False
// on any failure, and on any transport failure after login.
bool ftpRead(const UrlParts& url, FtpContent& content);
// Stores (or with append, appends) bytes at the URL's path.
bool ftpWrite(const UrlParts& url, std::string_view bytes, bool append);
// An empty path or "/" is a directory without connecting; else CWD decides.
bool ftpIsDirectory(const UrlParts& url);

}  // namespace net

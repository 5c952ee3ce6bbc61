// The URL branches of read, write, dir? and load: the scheme is matched on
// the URL's text ignoring letter case, the URL is split, and the scheme's
// client runs; its result becomes a value. Everything here answers failures
// with none (or false), never with an error.
#include "net/url_access.h"
#include <string>
#include "core/series.h"
#include "host/path_resolve.h"
#include "net/dns_lookup.h"
#include "net/ftp_client.h"
#include "net/http_fetch.h"
#include "net/mailbox_read.h"
#include "text/mold.h"

namespace net {
using core::Type;
using core::Value;

namespace {

// The received bytes as read gives them; a binary or string takes the
// buffer over as its storage.
Value bytesValue(core::ByteBuffer& bytes, bool binary, bool lines) {
  if (lines) return host::splitLines(bytes.view());
  return bytes.take(binary ? Type::Binary : Type::String);
}

Value listingValue(const std::vector<ListingEntry>& entries) {
  Value block = core::makeBlock((int32_t)entries.size() + 1);
  for (const ListingEntry& e : entries) {
    std::string name = e.name;
    if (e.directory && name.back() != '/') name += '/';
    core::appendCell(block.u.series, core::makeString(name, Type::File));
  }
  return block;
}

Value messagesValue(const std::optional<MessageList>& messages) {
  if (!messages) return core::makeNone();
  Value block = core::makeBlock((int32_t)messages->size() + 1);
  for (const std::string& m : *messages) core::appendCell(block.u.series, core::makeString(m));
  return block;
}

std::optional<UrlParts> splitValue(const Value& url) { return splitUrl(core::textOf(url)); }

}  // namespace

Value readUrl(const Value& url, bool binary, bool lines) {
  std::string_view text = core::textOf(url);
  if (hasPrefixNoCase(text, "dns://")) {
    auto address = dnsLookup(std::string(text.substr(6)));
    return address ? core::makeString(*address) : core::makeNone();
  }
  bool ftp = hasPrefixNoCase(text, "ftp://");
  bool pop = hasPrefixNoCase(text, "pop://"), pops = hasPrefixNoCase(text, "pops://");
  bool imap = hasPrefixNoCase(text, "imap://"), imaps = hasPrefixNoCase(text, "imaps://");
  if (ftp || pop || pops || imap || imaps) {
    auto parts = splitValue(url);
    if (!parts) return core::makeNone();
    if (pop || pops) return messagesValue(popRead(*parts, pops));
    if (imap || imaps) return messagesValue(imapRead(*parts, imaps));
    FtpContent content;
    if (!ftpRead(*parts, content)) return core::makeNone();
    return content.isListing ? listingValue(content.entries) : bytesValue(content.data, binary, lines);
  }
  core::ByteBuffer body;
  return httpFetch(text, body) ? bytesValue(body, binary, lines) : core::makeNone();
}

Value writeUrl(const Value& url, const Value& data, bool append) {
  if (!hasPrefixNoCase(core::textOf(url), "ftp://")) return core::makeNone();
  auto parts = splitValue(url);
  if (!parts) return core::makeNone();
  std::string bytes;
  if (data.type == Type::Binary)
    bytes = data.u.series->view();
  else if (data.type == Type::String)
    bytes = core::textOf(data);
  else
    bytes = text::moldText(data);
  return ftpWrite(*parts, bytes, append) ? url : core::makeNone();
}

bool urlIsDirectory(const Value& url) {
  if (!hasPrefixNoCase(core::textOf(url), "ftp://")) return false;
  auto parts = splitValue(url);
  return parts && ftpIsDirectory(*parts);
}

Value fetchForLoad(const Value& url) {
  core::ByteBuffer body;
  return httpFetch(core::textOf(url), body) ? body.take(Type::Binary) : core::makeNone();
}

}  // namespace net

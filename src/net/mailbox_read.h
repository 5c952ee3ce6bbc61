// Reading whole mailboxes: pop:// and pops:// (POP3), imap:// and imaps://
// (IMAP4). The "s" schemes speak TLS from the first byte.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "net/url_parts.h"

namespace net {

using MessageList = std::vector<std::string>;

// Every message of the POP3 mailbox (at most the first 2000), each with its
// lines joined by line feeds. None without a user, on a refused login, or
// on any transport failure.
std::optional<MessageList> popRead(const UrlParts& url, bool implicitTls);

// Every message of the IMAP mailbox named by the path (INBOX when empty).
// None without a user, on a refused login or SELECT, or on any transport
// failure.
std::optional<MessageList> imapRead(const UrlParts& url, bool implicitTls);

}  // namespace net

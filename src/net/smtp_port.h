// SMTP ports: the port object `open` makes from a spec block with the scheme
// smtp, esmtp or smtps, and the session it holds between `insert`s.
#pragma once
#include "core/value.h"

namespace net {

// True when spec is a block whose `scheme:` names smtp, esmtp or smtps.
bool isSmtpSpec(const core::Value& spec);
// The port object for such a spec; no connection is made yet.
core::Value openSmtpPort(const core::Value& spec);
// True for a port object made by openSmtpPort (its __smtp field is set).
bool isSmtpPort(const core::Value& port);
// Sends one message: value is a block [sender recipients message], with an
// optional fourth value, a block of header names and values. Raises
// invalid-arg for a bad value or address, cannot-open when the server fails.
void insertIntoSmtpPort(core::Value& out, const core::Value& port, const core::Value& value);
// Ends the port's session with QUIT, when it has one.
void closeSmtpPort(const core::Value& port);

}  // namespace net

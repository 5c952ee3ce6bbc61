// The parts of FTP and SMTP control replies the clients act on: the reply
// code, and the data port a PASV or EPSV answer names. Pure functions of the
// reply text, whatever bytes a server sends.
#pragma once
#include <optional>
#include <string_view>

namespace net {

// The number the line starts with (at most 9 digits); 0 when none.
int replyCode(std::string_view line);

// The port of a PASV answer "227 ... (h1,h2,h3,h4,p1,p2)": p1 * 256 + p2.
// The address part is not used (data goes to the control connection's peer).
// None unless six numbers follow "(" and p1 and p2 are below 256.
std::optional<int> passivePort(std::string_view reply);

// The port of an EPSV answer "229 ... (|||port|)": the number after the
// three delimiter characters; none unless it is from 1 to 65535.
std::optional<int> extendedPassivePort(std::string_view reply);

}  // namespace net

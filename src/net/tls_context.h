// The TLS client settings shared by every mail connection: certificates are
// always verified, against the system's store plus the file named by the
// PLEXA_CA_FILE environment variable, and the host name must match.
#pragma once
#include <string>

typedef struct ssl_st SSL;

namespace net {

// A new TLS client session for a socket, set to verify serverName (a host
// name or an IP address literal); null when OpenSSL cannot make one.
SSL* newTlsSession(int fd, const std::string& serverName);

// The extra CA file for tests, or empty.
std::string extraCaFile();

}  // namespace net

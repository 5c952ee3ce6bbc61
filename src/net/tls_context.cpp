// One OpenSSL client context for the process: peer verification on, the
// system's CA store, plus PLEXA_CA_FILE when set. Sessions get the host name
// for SNI and for matching, or the IP address when the host is a literal.
#include "net/tls_context.h"
#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <cstdlib>

namespace net {

namespace {

SSL_CTX* clientContext() {
  static SSL_CTX* ctx = [] {
    SSL_CTX* c = SSL_CTX_new(TLS_client_method());
    if (!c) return c;
    SSL_CTX_set_min_proto_version(c, TLS1_2_VERSION);
    SSL_CTX_set_default_verify_paths(c);
    std::string extra = extraCaFile();
    if (!extra.empty()) SSL_CTX_load_verify_locations(c, extra.c_str(), nullptr);
    SSL_CTX_set_verify(c, SSL_VERIFY_PEER, nullptr);
    return c;
  }();
  return ctx;
}

bool isAddressLiteral(const std::string& host) {
  unsigned char buf[16];
  return inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1;
}

}  // namespace

std::string extraCaFile() {
  const char* file = std::getenv("PLEXA_CA_FILE");
  return file ? file : "";
}

SSL* newTlsSession(int fd, const std::string& serverName) {
  SSL_CTX* ctx = clientContext();
  if (!ctx) return nullptr;
  SSL* ssl = SSL_new(ctx);
  if (!ssl) return nullptr;
  bool named = isAddressLiteral(serverName)
                   ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), serverName.c_str()) == 1
                   : SSL_set_tlsext_host_name(ssl, serverName.c_str()) == 1 && SSL_set1_host(ssl, serverName.c_str()) == 1;
  if (!named || SSL_set_fd(ssl, fd) != 1) {
    SSL_free(ssl);
    return nullptr;
  }
  SSL_set_connect_state(ssl);
  return ssl;
}

}  // namespace net

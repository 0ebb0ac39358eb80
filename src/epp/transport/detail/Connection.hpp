#pragma once

#include <netinet/in.h>
#include <openssl/ssl.h>

#include <memory>
#include <string>

#include "epp/transport/TlsFiles.hpp"
#include "epp/xml/DOMString.hpp"

namespace epp {

/// A TCP connection with, once it is started, TLS on top. Destroying it closes both. Each step
/// returns null on success, else the text of the failure; the connection is then of no further use.
class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  [[nodiscard]] const char* open(const std::string& host, int port, int timeout);
  [[nodiscard]] const char* startTls(const std::string& host, const TlsFiles& files);

  bool hasTls() const { return tls_ != nullptr; }

  /// EppMessageUtil's operations of the same meaning, on this connection.
  [[nodiscard]] char* receive(int* length);
  [[nodiscard]] char* exchange(const DOMString& xml, int* length);

 private:
  struct Free {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    void operator()(SSL* tls) const { SSL_free(tls); }
  };

  bool connectTo(const sockaddr_in& address);
  const char* createContext(const TlsFiles& files);
  bool expectPeer(const std::string& host);
  bool handshake();

  int socket_ = -1;
  std::unique_ptr<SSL_CTX, Free> context_;
  std::unique_ptr<SSL, Free> tls_;
};

}  // namespace epp

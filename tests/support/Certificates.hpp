#pragma once

#include <string>

#include "support/TempDirectory.hpp"

namespace epp::test {

/// A new authority with a server and a client certificate, as files in a temporary directory:
/// ca.pem, and for "server" and "client" each NAME.pem, NAME.der, NAME-key.pem and NAME-key.der.
class Certificates : public TempDirectory {
 public:
  /// `serverNames` are the server's alternative names, as OpenSSL writes them.
  explicit Certificates(const std::string& serverNames = "DNS:localhost,IP:127.0.0.1");
};

}  // namespace epp::test

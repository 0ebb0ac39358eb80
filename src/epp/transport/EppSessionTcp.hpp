#pragma once

#include <memory>
#include <string>

#include "epp/core/session/EppGreeting.hpp"
#include "epp/transport/EppChannel.hpp"
#include "epp/transport/EppChannelTcp.hpp"
#include "epp/transport/EppLastExchange.hpp"
#include "epp/transport/EppSession.hpp"
#include "epp/transport/TlsFiles.hpp"

namespace epp {

class Connection;
class EppParser;

/// A session over TCP on IPv4, by default under TLS 1.2 or later. The server's certificate must
/// lead to a trust anchor and match the name or address given to connect.
///
/// An exchange that breaks off drops the connection, so that a late reply can never be taken for
/// the next command's; connect again to go on. Close the session before Xerces-C is terminated.
class EppSessionTcp : public EppSession {
 public:
  static constexpr int FILETYPE_PEM = 1;
  static constexpr int FILETYPE_ASN1 = 2;

  explicit EppSessionTcp(bool useTls = true);

  /// Closes the session.
  ~EppSessionTcp() override;

  /// `settings` points to three `const char*`: the paths of the private key, the client certificate
  /// and the trust anchors, all PEM. A null block changes nothing.
  void init(void* settings) override;

  /// These copy the path, or forget it for null. The files are loaded by each connect, and close
  /// forgets all three. For an encrypted key, OpenSSL asks for the phrase on the terminal or
  /// standard input, with no timeout.
  void setPrivateKeyFile(const char* path, int type = FILETYPE_PEM);
  /// The client certificate: the first of the file.
  void setPublicKeyFile(const char* path, int type = FILETYPE_PEM);
  /// Certificates, in PEM, to trust besides the system's. The client certificate's intermediate is
  /// sent if it and its root are among them, which also trusts those two for the server.
  void setRemoteKeyFile(const char* path);

  /// From the next connect on, bounds the TLS handshake and every stall in reading or writing. With
  /// 0, the default, a silent server blocks the caller for ever. The TCP connect itself is given up
  /// to 60 seconds more.
  void setTimeout(int seconds) { timeout_ = seconds; }

  [[nodiscard]] EppGreeting* connect(const char* host, int port) override;
  void close() override { cleanup(); }
  EppChannel* getChannel() override;
  [[nodiscard]] EppGreeting* hello() override { return exchangeHello(*this); }

  /// The steps of connect and close. A failure leaves no connection, and its text as the exception.
  void initSocket();
  void initTLS();
  void cleanup();

 private:
  friend class EppChannelTcp;

  bool isConnected() const;
  void dropOnError(const char* error);
  EppGreeting* exchangeHello(EppLastExchange& texts);
  bool exchange(const DOMString& xml, const char* noMemoryText, EppLastExchange& texts,
                EppParser& parser);
  bool takeReply(char* reply, int length, const char* noMemoryText, EppLastExchange& texts,
                 EppParser& parser);

  bool useTls_;
  int timeout_ = 0;
  std::string host_;
  int port_ = 0;
  TlsFiles files_;
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<EppChannelTcp> channel_;
};

}  // namespace epp

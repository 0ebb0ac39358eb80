#pragma once

#include <openssl/ssl.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "support/Certificates.hpp"

// A scripted server on loopback. It shares no code with the library, so that the two cannot be
// wrong together.
namespace epp::test {

/// One end of a blocking connection. It owns neither the socket nor the TLS connection.
class Peer {
 public:
  Peer(int socket, SSL* tls) : socket_(socket), tls_(tls) {}

  void sendRaw(const std::string& bytes);
  void send(const std::string& message) { sendRaw(frame(message)); }

  /// Nothing once the other end has gone.
  std::optional<std::string> receiveRaw(std::size_t size);
  std::optional<std::string> receive();

  /// Takes whatever comes, without an answer, until the other end has gone.
  void ignoreTheRest();

  /// Has the connection end with a reset, in place of an orderly close.
  void resetOnClose();

  /// The name that the client sent as SNI; empty if none.
  std::string serverName() const;

  static std::string header(unsigned long total);
  static std::string frame(const std::string& message) {
    return header(message.size() + 4) + message;
  }

 private:
  int socket_;
  SSL* tls_;
};

/// Runs a script for each connection, one after the other, on a port that the system picks. The
/// connection is closed, without notice, when the script returns.
class StandInRegistry {
 public:
  using Script = std::function<void(Peer&)>;

  /// With certificates, it speaks TLS and demands their client certificate.
  explicit StandInRegistry(Script script, const Certificates* certificates = nullptr);
  ~StandInRegistry();

  int port() const { return port_; }

 private:
  void acceptAll();
  void serve(int socket);
  bool setCurrent(int socket);

  Script script_;
  std::shared_ptr<SSL_CTX> context_;
  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  int current_ = -1;
  bool stopping_ = false;
  std::thread thread_;
};

std::string greetingMessage();
std::string resultMessage(int code, const std::string& content = "");

/// A reply of about 1 KB to a domain info command.
std::string domainInfoMessage(const std::string& name);

/// A well-behaved registry with one account, which answers the commands of an ordinary session.
StandInRegistry::Script ordinaryRegistry(const std::string& password);

}  // namespace epp::test

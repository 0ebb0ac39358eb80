/*
 * Runs one client session over a Connection: it opens it, sends a text, parses the reply and
 * records what came back. Both connect and exchange end in takeReply, which turns a raw reply into
 * either a parsed document or an exception text. Any failure in a step of connect goes through
 * dropOnError, so a connection that is not fully set up is not kept. The exchange methods take the
 * record to fill as a parameter, so the caller decides whose last message and exception are
 * updated.
 */
#include "epp/transport/EppSessionTcp.hpp"

#include <cstring>
#include <optional>

#include "epp/core/EppParser.hpp"
#include "epp/core/response/EppResponse.hpp"
#include "epp/core/session/EppHello.hpp"
#include "epp/transport/detail/Connection.hpp"

namespace epp {
namespace {

// TlsFiles carries these numbers to OpenSSL unconverted, so a mismatch has to stop the build.
static_assert(EppSessionTcp::FILETYPE_PEM == SSL_FILETYPE_PEM);
static_assert(EppSessionTcp::FILETYPE_ASN1 == SSL_FILETYPE_ASN1);

std::optional<TlsFiles::File> fileAt(const char* path, int type) {
  if (!path) return std::nullopt;
  return TlsFiles::File{path, type};
}

}  // namespace

EppSessionTcp::EppSessionTcp(bool useTls) : useTls_(useTls) {}

EppSessionTcp::~EppSessionTcp() { cleanup(); }

void EppSessionTcp::init(void* settings) {
  if (!settings) return;
  const char* paths[3];
  // Copying the pointers out asks nothing of the block's type or alignment, but the block must
  // hold all three, with null for a file that is not wanted.
  std::memcpy(paths, settings, sizeof paths);
  setPrivateKeyFile(paths[0]);
  setPublicKeyFile(paths[1]);
  setRemoteKeyFile(paths[2]);
}

void EppSessionTcp::setPrivateKeyFile(const char* path, int type) {
  files_.privateKey = fileAt(path, type);
}

void EppSessionTcp::setPublicKeyFile(const char* path, int type) {
  files_.certificate = fileAt(path, type);
}

void EppSessionTcp::setRemoteKeyFile(const char* path) {
  files_.trustAnchors = fileAt(path, FILETYPE_PEM);
}

EppGreeting* EppSessionTcp::connect(const char* host, int port) {
  host_ = host ? host : "";
  port_ = port;
  // Cleared before the first step, so that an exception text found after a failure belongs to this
  // attempt.
  clearTexts();
  if (useTls_) {
    initTLS();
  } else {
    initSocket();
  }
  // The reason has already been recorded by dropOnError.
  if (!isConnected()) return nullptr;

  EppParser parser;
  int length = 0;
  char* reply = connection_->receive(&length);
  if (!takeReply(reply, length, "Error in EppSessionTcp::connect()", *this, parser)) return nullptr;
  return EppGreeting::fromXML(parser.getRootNode());
}

EppChannel* EppSessionTcp::getChannel() {
  if (!channel_) channel_.reset(new EppChannelTcp(*this));
  return channel_.get();
}

void EppSessionTcp::initSocket() {
  // The assignment destroys any earlier connection, and so closes it, before the new one is
  // opened.
  connection_ = std::make_unique<Connection>();
  dropOnError(connection_->open(host_, port_, timeout_));
}

void EppSessionTcp::initTLS() {
  initSocket();
  // Without a connection, initSocket has failed and its exception text must stand.
  if (connection_) dropOnError(connection_->startTls(host_, files_));
}

void EppSessionTcp::cleanup() {
  host_.clear();
  port_ = 0;
  files_ = {};
  if (channel_) {
    // The logout needs both the channel and the connection, so terminate comes before the two
    // resets. Its response is held only to be deleted.
    const std::unique_ptr<EppResponse> unread(channel_->terminate());
    channel_.reset();
  }
  connection_.reset();
}

bool EppSessionTcp::isConnected() const {
  // initSocket can be called on its own, so a session meant for TLS does not count as connected
  // while its connection has only a socket.
  return connection_ && (connection_->hasTls() || !useTls_);
}

void EppSessionTcp::dropOnError(const char* error) {
  if (!error) return;
  connection_.reset();
  setException(error);
}

EppGreeting* EppSessionTcp::exchangeHello(EppLastExchange& texts) {
  // Tested before the texts are cleared, so that a call without a connection leaves the last
  // exchange on record.
  if (!isConnected()) return nullptr;
  texts.clearTexts();
  EppParser parser;
  if (!exchange(EppHello().toString(), "Error in EppSessionTcp::hello()", texts, parser))
    return nullptr;
  return EppGreeting::fromXML(parser.getRootNode());
}

// Sends `xml` and parses the reply. False when no reply came, with the reason in `texts`.
bool EppSessionTcp::exchange(const DOMString& xml, const char* noMemoryText, EppLastExchange& texts,
                             EppParser& parser) {
  int length = 0;
  // The pointer is not tested here: callers check isConnected first, as exchangeHello does.
  char* reply = connection_->exchange(xml, &length);
  return takeReply(reply, length, noMemoryText, texts, parser);
}

// Takes ownership of what EppMessageUtil handed out.
bool EppSessionTcp::takeReply(char* reply, int length, const char* noMemoryText,
                              EppLastExchange& texts, EppParser& parser) {
  const std::unique_ptr<char[]> owner(reply);
  // True means that a text has arrived, not that it parsed or is of the expected kind; the caller
  // finds that out from the root node.
  if (length > 0) {
    texts.setMessage(reply);
    parser.parse(reply, length);
    return true;
  }
  // A null reply selects noMemoryText. An empty buffer with length 0 records an empty exception
  // and keeps the connection, while any other reason drops it.
  const char* reason = reply ? reply : noMemoryText;
  // Without a reason, a whole frame was read that holds no markup, so the stream is still in step.
  if (*reason != '\0') connection_.reset();
  texts.setException(reason);
  return false;
}

}  // namespace epp

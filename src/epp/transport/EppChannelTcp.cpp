/*
 * Sends commands through the session's connection and turns the replies into response objects.
 * Login and logout go through send like other commands and then move the status, while hello has
 * its own exchange in the session. The channel itself takes the texts of each exchange.
 */
#include "epp/transport/EppChannelTcp.hpp"

#include <memory>

#include "epp/core/EppParser.hpp"
#include "epp/core/response/EppTransactionId.hpp"
#include "epp/core/session/EppCommandLogout.hpp"
#include "epp/transport/EppSessionTcp.hpp"

namespace epp {
namespace {

// The library's own answer when a command or its reply doesn't parse.
EppResponse* syntaxError(const EppParser& parser, const EppCommand& command) {
  auto response = std::make_unique<EppResponse>();
  response->addResult(parser.getResult());
  // No server transaction identifier exists for an answer made here, so the client's fills both
  // places.
  response->setTrID(
      EppTransactionId(command.getClientTransactionId(), command.getClientTransactionId()));
  return response.release();
}

}  // namespace

EppResponse* EppChannelTcp::start(const EppCommandLogin& login) {
  EppResponse* response = send(login);
  // The status test keeps a further successful login from reopening a channel that is already
  // closed.
  if (response && response->success() && getStatus() == STATUS_INIT) setStatus(STATUS_START);
  return response;
}

EppGreeting* EppChannelTcp::hello() { return session_.exchangeHello(*this); }

EppResponse* EppChannelTcp::terminate() {
  if (getStatus() != STATUS_START) return nullptr;
  EppResponse* response = send(EppCommandLogout());
  // A refused or broken logout leaves STATUS_START, so terminate can be called again.
  if (response && response->success()) setStatus(STATUS_CLOSED);
  return response;
}

EppResponse* EppChannelTcp::send(const EppCommand& command) {
  if (!session_.isConnected()) return nullptr;
  clearTexts();

  const DOMString xml = command.toString();
  EppParser parser(xml);
  // The command is parsed before it is sent, so malformed XML never reaches the server.
  if (parser.hasError()) return syntaxError(parser, command);

  // The exchange reuses the parser, which from here on describes the reply and no longer the
  // command.
  if (!session_.exchange(xml, "Error in EppChannelTcp::send()", *this, parser)) return nullptr;
  return parser.hasError() ? syntaxError(parser, command)
                           : EppResponse::fromXML(parser.getRootNode());
}

}  // namespace epp

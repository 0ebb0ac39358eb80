#pragma once

#include "epp/core/command/EppCommand.hpp"
#include "epp/core/response/EppResponse.hpp"
#include "epp/core/session/EppCommandLogin.hpp"
#include "epp/core/session/EppGreeting.hpp"
#include "epp/transport/EppLastExchange.hpp"

namespace epp {

/// Carries commands over a session's connection. It comes from EppSession::getChannel and stays the
/// session's. Every call blocks.
class EppChannel : public EppLastExchange {
 public:
  static constexpr int STATUS_INIT = 0;
  static constexpr int STATUS_START = 1;
  static constexpr int STATUS_CLOSED = 2;

  virtual ~EppChannel() = default;

  /// Sends a login; success moves the channel from STATUS_INIT to STATUS_START. The caller deletes
  /// the result, which is as for send.
  [[nodiscard]] virtual EppResponse* start(const EppCommandLogin& login) = 0;

  /// Asks for a new greeting, which the caller deletes. Null as for send, and also when the reply
  /// doesn't parse.
  [[nodiscard]] virtual EppGreeting* hello() = 0;

  /// Sends a logout; success moves the channel to STATUS_CLOSED. The caller deletes the result,
  /// which is as for send. In any status but STATUS_START nothing is sent and the result is null.
  [[nodiscard]] virtual EppResponse* terminate() = 0;

  /// Sends a command, in any status, and returns the response, which the caller deletes.
  ///
  /// - Null with a text in getException: the exchange broke off and the connection was dropped. The
  ///   server may or may not have carried the command out.
  /// - Null with the reply in getMessage: the reply holds no response.
  /// - Null with both texts as they were: there is no connection. getMessage may still hold the
  ///   previous reply, so call clearTexts first to tell this case from the one above.
  /// - A response of code 2001 made by the library, with the parser's messages as its values: the
  ///   command doesn't parse and was not sent (getMessage is empty), or the reply doesn't parse.
  ///
  /// A command that cannot be printed throws DOM_DOMException, and nothing is sent.
  [[nodiscard]] virtual EppResponse* send(const EppCommand& command) = 0;

  /// Records login and logout only. Losing the connection or connecting again doesn't change it.
  int getStatus() const { return status_; }

 protected:
  void setStatus(int status) { status_ = status; }

 private:
  int status_ = STATUS_INIT;
};

}  // namespace epp

#pragma once

#include "epp/core/session/EppGreeting.hpp"
#include "epp/transport/EppChannel.hpp"
#include "epp/transport/EppLastExchange.hpp"

namespace epp {

/// The client's end of a connection to a registry. Every call blocks. A session and its channel
/// serve one thread at a time; separate sessions are independent.
class EppSession : public EppLastExchange {
 public:
  virtual ~EppSession() = default;

  /// Takes settings whose form is up to the kind of session.
  virtual void init(void* settings) = 0;

  /// Opens the connection, in place of any earlier one, and returns the server's greeting, which
  /// the caller deletes. On failure the result is null and getException says why; where that is
  /// empty, the server sent something other than a greeting, which is in getMessage.
  [[nodiscard]] virtual EppGreeting* connect(const char* host, int port) = 0;

  /// Logs out if the channel is in STATUS_START, deletes the channel and closes the connection. It
  /// can be repeated.
  virtual void close() = 0;

  /// The session's one channel, valid until close. The caller never deletes it.
  virtual EppChannel* getChannel() = 0;

  /// Asks for a new greeting, which the caller deletes. Null as for connect, and also, with both
  /// texts as they were, when there is no connection.
  [[nodiscard]] virtual EppGreeting* hello() = 0;
};

}  // namespace epp

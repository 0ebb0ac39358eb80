/*
 * Declares the TCP channel, which keeps no connection of its own and works through the session
 * that made it.
 */
#pragma once

#include "epp/core/command/EppCommand.hpp"
#include "epp/core/response/EppResponse.hpp"
#include "epp/core/session/EppCommandLogin.hpp"
#include "epp/core/session/EppGreeting.hpp"
#include "epp/transport/EppChannel.hpp"

namespace epp {

class EppSessionTcp;

/// The channel of an EppSessionTcp.
class EppChannelTcp : public EppChannel {
 public:
  [[nodiscard]] EppResponse* start(const EppCommandLogin& login) override;
  [[nodiscard]] EppGreeting* hello() override;
  [[nodiscard]] EppResponse* terminate() override;
  [[nodiscard]] EppResponse* send(const EppCommand& command) override;

 private:
  // The constructor is private, so only the session can create its channel.
  friend class EppSessionTcp;

  explicit EppChannelTcp(EppSessionTcp& session) : session_(session) {}

  // A reference, not owned: the session must outlive the channel.
  EppSessionTcp& session_;
};

}  // namespace epp

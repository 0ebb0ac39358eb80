#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/command/EppCommand.hpp"

namespace epp {

/// Ends a session. EppChannel::terminate sends one.
class EppCommandLogout : public EppCommand {
 public:
  explicit EppCommandLogout(const DOMString& clTRID = {}) : EppCommand(clTRID) {}

  int getEntityType() const override { return TYPE_EppCommandLogout; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("logout"); }
  using EppEntity::toString;

  /// Reads <logout>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandLogout* fromXML(const DOM_Node& node);
};

}  // namespace epp

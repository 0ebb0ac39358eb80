#pragma once

#include "epp/core/command/EppCommandCheck.hpp"

namespace epp {

/// Asks whether host names are available.
class EppCommandCheckHost : public EppCommandCheck {
 public:
  explicit EppCommandCheckHost(const DOMString& clTRID = {}) : EppCommandCheck(clTRID) {}

  int getEntityType() const override { return TYPE_EppCommandCheckHost; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <host:check>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandCheckHost* fromXML(const DOM_Node& node);
};

}  // namespace epp

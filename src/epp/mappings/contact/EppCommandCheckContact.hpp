#pragma once

#include "epp/core/command/EppCommandCheck.hpp"

namespace epp {

/// Asks whether contact identifiers are available.
class EppCommandCheckContact : public EppCommandCheck {
 public:
  explicit EppCommandCheckContact(const DOMString& clTRID = {}) : EppCommandCheck(clTRID) {}

  int getEntityType() const override { return TYPE_EppCommandCheckContact; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <contact:check>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandCheckContact* fromXML(const DOM_Node& node);
};

}  // namespace epp

#pragma once

#include "epp/core/command/EppCommandCheck.hpp"

namespace epp {

/// Asks whether domain names are available.
class EppCommandCheckDomain : public EppCommandCheck {
 public:
  explicit EppCommandCheckDomain(const DOMString& clTRID = {}) : EppCommandCheck(clTRID) {}

  int getEntityType() const override { return TYPE_EppCommandCheckDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:check>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandCheckDomain* fromXML(const DOM_Node& node);
};

}  // namespace epp

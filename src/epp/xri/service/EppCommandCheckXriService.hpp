#pragma once

#include "epp/core/command/EppCommandCheck.hpp"

namespace epp {

/// Asks whether i-service identifiers are available.
class EppCommandCheckXriService : public EppCommandCheck {
 public:
  explicit EppCommandCheckXriService(const DOMString& clTRID = {}) : EppCommandCheck(clTRID) {}

  int getEntityType() const override { return TYPE_EppCommandCheckXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriISV:check>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandCheckXriService* fromXML(const DOM_Node& node);
};

}  // namespace epp

#pragma once

#include "epp/core/command/EppCommandCheck.hpp"

namespace epp {

/// Asks whether i-names are available.
class EppCommandCheckXriName : public EppCommandCheck {
 public:
  explicit EppCommandCheckXriName(const DOMString& clTRID = {}) : EppCommandCheck(clTRID) {}

  int getEntityType() const override { return TYPE_EppCommandCheckXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:check>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandCheckXriName* fromXML(const DOM_Node& node);
};

}  // namespace epp

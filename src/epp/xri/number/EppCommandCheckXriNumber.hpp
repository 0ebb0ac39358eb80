#pragma once

#include "epp/core/command/EppCommandCheck.hpp"

namespace epp {

/// Asks whether i-numbers are available.
class EppCommandCheckXriNumber : public EppCommandCheck {
 public:
  explicit EppCommandCheckXriNumber(const DOMString& clTRID = {}) : EppCommandCheck(clTRID) {}

  int getEntityType() const override { return TYPE_EppCommandCheckXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINU:check>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandCheckXriNumber* fromXML(const DOM_Node& node);
};

}  // namespace epp

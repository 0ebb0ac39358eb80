#pragma once

#include "epp/core/command/EppCommandCheck.hpp"

namespace epp {

/// Asks whether authority identifiers are available.
class EppCommandCheckXriAuthority : public EppCommandCheck {
 public:
  explicit EppCommandCheckXriAuthority(const DOMString& clTRID = {}) : EppCommandCheck(clTRID) {}

  int getEntityType() const override { return TYPE_EppCommandCheckXriAuthority; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriAU:check>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandCheckXriAuthority* fromXML(const DOM_Node& node);
};

}  // namespace epp

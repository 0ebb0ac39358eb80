#pragma once

#include "epp/core/response/EppResponseDataCheck.hpp"

namespace epp {

/// Which of the authority identifiers that were checked are available.
class EppResponseDataCheckXriAuthority : public EppResponseDataCheck {
 public:
  int getEntityType() const override { return TYPE_EppResponseDataCheckXriAuthority; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriAU:chkData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCheckXriAuthority* fromXML(const DOM_Node& node);
};

}  // namespace epp

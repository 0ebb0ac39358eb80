#pragma once

#include "epp/core/response/EppResponseDataCheck.hpp"

namespace epp {

/// Which of the i-names that were checked are available.
class EppResponseDataCheckXriName : public EppResponseDataCheck {
 public:
  int getEntityType() const override { return TYPE_EppResponseDataCheckXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:chkData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCheckXriName* fromXML(const DOM_Node& node);
};

}  // namespace epp

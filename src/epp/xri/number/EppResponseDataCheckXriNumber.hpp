#pragma once

#include "epp/core/response/EppResponseDataCheck.hpp"

namespace epp {

/// Which of the i-numbers that were checked are available.
class EppResponseDataCheckXriNumber : public EppResponseDataCheck {
 public:
  int getEntityType() const override { return TYPE_EppResponseDataCheckXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINU:chkData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCheckXriNumber* fromXML(const DOM_Node& node);
};

}  // namespace epp

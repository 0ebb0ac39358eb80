#pragma once

#include "epp/core/response/EppResponseDataCheck.hpp"

namespace epp {

/// Which of the i-service identifiers that were checked are available.
class EppResponseDataCheckXriService : public EppResponseDataCheck {
 public:
  int getEntityType() const override { return TYPE_EppResponseDataCheckXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriISV:chkData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCheckXriService* fromXML(const DOM_Node& node);
};

}  // namespace epp

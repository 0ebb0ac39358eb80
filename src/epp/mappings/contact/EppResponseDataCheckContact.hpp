#pragma once

#include "epp/core/response/EppResponseDataCheck.hpp"

namespace epp {

/// Which of the contact identifiers that were checked are available.
class EppResponseDataCheckContact : public EppResponseDataCheck {
 public:
  int getEntityType() const override { return TYPE_EppResponseDataCheckContact; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <contact:chkData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCheckContact* fromXML(const DOM_Node& node);
};

}  // namespace epp

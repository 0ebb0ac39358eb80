#pragma once

#include "epp/core/response/EppResponseDataCheck.hpp"

namespace epp {

/// Which of the domain names that were checked are available.
class EppResponseDataCheckDomain : public EppResponseDataCheck {
 public:
  int getEntityType() const override { return TYPE_EppResponseDataCheckDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:chkData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCheckDomain* fromXML(const DOM_Node& node);
};

}  // namespace epp

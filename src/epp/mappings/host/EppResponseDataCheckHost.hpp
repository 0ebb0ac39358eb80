#pragma once

#include "epp/core/response/EppResponseDataCheck.hpp"

namespace epp {

/// Which of the host names that were checked are available.
class EppResponseDataCheckHost : public EppResponseDataCheck {
 public:
  int getEntityType() const override { return TYPE_EppResponseDataCheckHost; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <host:chkData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCheckHost* fromXML(const DOM_Node& node);
};

}  // namespace epp

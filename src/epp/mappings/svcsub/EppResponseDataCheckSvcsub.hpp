#pragma once

#include "epp/core/response/EppResponseDataCheck.hpp"

namespace epp {

/// Which of the subscription identifiers that were checked are available.
class EppResponseDataCheckSvcsub : public EppResponseDataCheck {
 public:
  const DOMString& getService() const { return service_; }
  void setService(const DOMString& service) { service_ = service; }

  int getEntityType() const override { return TYPE_EppResponseDataCheckSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:chkData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCheckSvcsub* fromXML(const DOM_Node& node);

 private:
  DOMString service_;
};

}  // namespace epp

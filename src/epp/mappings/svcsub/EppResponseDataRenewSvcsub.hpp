#pragma once

#include "epp/core/response/EppResponseDataRenew.hpp"

namespace epp {

/// The result of renewing a subscription.
class EppResponseDataRenewSvcsub : public EppResponseDataRenew {
 public:
  explicit EppResponseDataRenewSvcsub(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  const DOMString& getService() const { return service_; }
  void setService(const DOMString& service) { service_ = service; }

  int getEntityType() const override { return TYPE_EppResponseDataRenewSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:renData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataRenewSvcsub* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  DOMString service_;
};

}  // namespace epp

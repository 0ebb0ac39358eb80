#pragma once

#include "epp/core/response/EppResponseDataRenew.hpp"

namespace epp {

/// The result of renewing an i-service.
class EppResponseDataRenewXriService : public EppResponseDataRenew {
 public:
  explicit EppResponseDataRenewXriService(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppResponseDataRenewXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriISV:renData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataRenewXriService* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

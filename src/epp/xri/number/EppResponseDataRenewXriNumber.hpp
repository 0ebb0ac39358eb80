#pragma once

#include "epp/core/response/EppResponseDataRenew.hpp"

namespace epp {

/// The result of renewing an i-number.
class EppResponseDataRenewXriNumber : public EppResponseDataRenew {
 public:
  explicit EppResponseDataRenewXriNumber(const DOMString& inumber = {}) : inumber_(inumber) {}

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  int getEntityType() const override { return TYPE_EppResponseDataRenewXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINU:renData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataRenewXriNumber* fromXML(const DOM_Node& node);

 private:
  DOMString inumber_;
};

}  // namespace epp

#pragma once

#include "epp/core/response/EppResponseDataRenew.hpp"

namespace epp {

/// The result of renewing an i-name.
class EppResponseDataRenewXriName : public EppResponseDataRenew {
 public:
  explicit EppResponseDataRenewXriName(const DOMString& iname = {}) : iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  int getEntityType() const override { return TYPE_EppResponseDataRenewXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:renData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataRenewXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
};

}  // namespace epp

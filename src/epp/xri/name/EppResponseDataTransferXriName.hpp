#pragma once

#include "epp/xri/EppResponseDataTransferXri.hpp"

namespace epp {

/// The state of the transfer of an i-name.
class EppResponseDataTransferXriName : public EppResponseDataTransferXri {
 public:
  explicit EppResponseDataTransferXriName(const DOMString& iname = {}) : iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  int getEntityType() const override { return TYPE_EppResponseDataTransferXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:trnData>; null without <iname>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataTransferXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
};

}  // namespace epp

#pragma once

#include "epp/core/response/EppResponseDataPending.hpp"

namespace epp {

/// The notice that a pending action on an i-name has ended.
class EppResponseDataPendingXriName : public EppResponseDataPending {
 public:
  explicit EppResponseDataPendingXriName(const DOMString& iname = {}) : iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  int getEntityType() const override { return TYPE_EppResponseDataPendingXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:panData>; null without <iname>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataPendingXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
};

}  // namespace epp

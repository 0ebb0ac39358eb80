#pragma once

#include "epp/core/response/EppResponseDataPending.hpp"

namespace epp {

/// The notice that a pending action on an i-number has ended.
class EppResponseDataPendingXriNumber : public EppResponseDataPending {
 public:
  explicit EppResponseDataPendingXriNumber(const DOMString& inumber = {}) : inumber_(inumber) {}

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  int getEntityType() const override { return TYPE_EppResponseDataPendingXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINU:panData>; null without <inumber>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataPendingXriNumber* fromXML(const DOM_Node& node);

 private:
  DOMString inumber_;
};

}  // namespace epp

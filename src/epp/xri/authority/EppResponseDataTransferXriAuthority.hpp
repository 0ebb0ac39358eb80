#pragma once

#include "epp/xri/EppResponseDataTransferXri.hpp"

namespace epp {

/// The state of the transfer of an XRI authority. It writes its source or its target, never both:
/// the source if that is set.
class EppResponseDataTransferXriAuthority : public EppResponseDataTransferXri {
 public:
  explicit EppResponseDataTransferXriAuthority(const DOMString& authId = {}) : authId_(authId) {}

  const DOMString& getAuthId() const { return authId_; }
  void setAuthId(const DOMString& authId) { authId_ = authId; }

  int getEntityType() const override { return TYPE_EppResponseDataTransferXriAuthority; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriAU:trnData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataTransferXriAuthority* fromXML(const DOM_Node& node);

 private:
  DOMString authId_;
};

}  // namespace epp

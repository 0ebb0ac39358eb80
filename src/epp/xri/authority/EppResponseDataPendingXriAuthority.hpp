#pragma once

#include "epp/core/response/EppResponseDataPending.hpp"

namespace epp {

/// The notice that a pending action on an XRI authority has ended.
class EppResponseDataPendingXriAuthority : public EppResponseDataPending {
 public:
  explicit EppResponseDataPendingXriAuthority(const DOMString& authId = {}) : authId_(authId) {}

  const DOMString& getAuthId() const { return authId_; }
  void setAuthId(const DOMString& authId) { authId_ = authId; }

  int getEntityType() const override { return TYPE_EppResponseDataPendingXriAuthority; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriAU:panData>; null without <authId>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataPendingXriAuthority* fromXML(const DOM_Node& node);

 private:
  DOMString authId_;
};

}  // namespace epp

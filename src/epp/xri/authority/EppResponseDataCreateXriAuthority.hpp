#pragma once

#include "epp/core/response/EppResponseDataCreate.hpp"

namespace epp {

/// The result of creating an XRI authority.
class EppResponseDataCreateXriAuthority : public EppResponseDataCreate {
 public:
  explicit EppResponseDataCreateXriAuthority(const DOMString& authId = {}) : authId_(authId) {}

  const DOMString& getAuthId() const { return authId_; }
  void setAuthId(const DOMString& authId) { authId_ = authId; }

  int getEntityType() const override { return TYPE_EppResponseDataCreateXriAuthority; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriAU:creData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCreateXriAuthority* fromXML(const DOM_Node& node);

 private:
  DOMString authId_;
};

}  // namespace epp

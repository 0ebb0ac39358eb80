#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandDelete.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/mappings/svcsub/EppSvcsubReference.hpp"

namespace epp {

/// Deletes a subscription.
class EppCommandDeleteSvcsub : public EppCommandDelete, public EppSvcsubReference {
 public:
  explicit EppCommandDeleteSvcsub(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandDelete(clTRID), EppSvcsubReference(id) {}

  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  int getEntityType() const override { return TYPE_EppCommandDeleteSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:delete>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppCommandDeleteSvcsub* fromXML(const DOM_Node& node);

 private:
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

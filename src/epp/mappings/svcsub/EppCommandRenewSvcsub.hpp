#pragma once

#include <ctime>

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandRenew.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/mappings/svcsub/EppSvcsubReference.hpp"

namespace epp {

/// Renews a subscription.
class EppCommandRenewSvcsub : public EppCommandRenew, public EppSvcsubReference {
 public:
  explicit EppCommandRenewSvcsub(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandRenew(clTRID), EppSvcsubReference(id) {}
  EppCommandRenewSvcsub(const DOMString& id, std::time_t curExpDate)
      : EppCommandRenew(curExpDate), EppSvcsubReference(id) {}

  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  int getEntityType() const override { return TYPE_EppCommandRenewSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:renew>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandRenewSvcsub* fromXML(const DOM_Node& node);

 private:
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandInfo.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/mappings/svcsub/EppSvcsubReference.hpp"

namespace epp {

/// Asks for the data of a subscription.
class EppCommandInfoSvcsub : public EppCommandInfo, public EppSvcsubReference {
 public:
  explicit EppCommandInfoSvcsub(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandInfo(clTRID), EppSvcsubReference(id) {}

  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  int getEntityType() const override { return TYPE_EppCommandInfoSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:info>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppCommandInfoSvcsub* fromXML(const DOM_Node& node);

 private:
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

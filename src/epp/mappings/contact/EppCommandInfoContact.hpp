#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandInfo.hpp"
#include "epp/core/object/EppAuthInfo.hpp"

namespace epp {

/// Asks for the data of a contact.
class EppCommandInfoContact : public EppCommandInfo {
 public:
  explicit EppCommandInfoContact(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandInfo(clTRID), id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  /// Lets a client see a contact that it doesn't sponsor.
  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  int getEntityType() const override { return TYPE_EppCommandInfoContact; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <contact:info>; null without <id> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandInfoContact* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

/*
 * Holds the identifier of the authority to delete and an optional authorisation; toXML writes the
 * two and fromXML restores them.
 */
#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandDelete.hpp"
#include "epp/core/object/EppAuthInfo.hpp"

namespace epp {

/// Deletes an XRI authority.
class EppCommandDeleteXriAuthority : public EppCommandDelete {
 public:
  // Serves as the default constructor too, since both arguments may be left out; explicit keeps a
  // bare string from turning into a delete command.
  explicit EppCommandDeleteXriAuthority(const DOMString& authId = {}, const DOMString& clTRID = {})
      : EppCommandDelete(clTRID), authId_(authId) {}

  const DOMString& getAuthId() const { return authId_; }
  void setAuthId(const DOMString& authId) { authId_ = authId; }

  // Null while no authorisation is held. The command keeps ownership, so the caller must not
  // delete the result.
  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  int getEntityType() const override { return TYPE_EppCommandDeleteXriAuthority; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriAU:delete>; null without <authId>. The caller deletes the result.
  [[nodiscard]] static EppCommandDeleteXriAuthority* fromXML(const DOM_Node& node);

 private:
  DOMString authId_;
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

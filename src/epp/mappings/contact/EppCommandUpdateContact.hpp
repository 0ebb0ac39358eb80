#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandUpdate.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/mappings/contact/EppContactDetails.hpp"

namespace epp {

/// Adds and removes statuses of a contact, and changes those of its details that are set here.
class EppCommandUpdateContact : public EppCommandUpdate, public EppContactDetails {
 public:
  explicit EppCommandUpdateContact(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandUpdate(clTRID), id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  /// The new authorisation information.
  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  int getEntityType() const override { return TYPE_EppCommandUpdateContact; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <contact:update>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppCommandUpdateContact* fromXML(const DOM_Node& node);

  /// Reads a <chg> block into the command. The parts that it already holds are overwritten in
  /// place, so pointers to them stay valid.
  void addNewStuff(const DOM_Node& chg);

 private:
  DOMString id_;
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandInfo.hpp"
#include "epp/core/object/EppAuthInfo.hpp"

namespace epp {

/// Asks for the data of an XRI authority.
class EppCommandInfoXriAuthority : public EppCommandInfo {
 public:
  static constexpr const char* CONTROL_ALL = "all";
  static constexpr const char* CONTROL_INAME = "iname";
  static constexpr const char* CONTROL_INUMBER = "inumber";
  static constexpr const char* CONTROL_ISERVICE = "iservice";
  static constexpr const char* CONTROL_NONE = "none";

  explicit EppCommandInfoXriAuthority(const DOMString& authId = {}, const DOMString& clTRID = {})
      : EppCommandInfo(clTRID), authId_(authId) {}

  const DOMString& getAuthId() const { return authId_; }
  void setAuthId(const DOMString& authId) { authId_ = authId; }

  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  /// Which of the authority's objects to list; none by default.
  const DOMString& getControl() const { return control_; }
  void setControl(const DOMString& control) { control_ = control; }

  int getEntityType() const override { return TYPE_EppCommandInfoXriAuthority; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriAU:info>; null without <authId> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandInfoXriAuthority* fromXML(const DOM_Node& node);

 private:
  DOMString authId_;
  Owned<EppAuthInfo> authInfo_;
  DOMString control_ = CONTROL_NONE;
};

}  // namespace epp

#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/session/EppCredsOptions.hpp"

namespace epp {

/// A client's identifier and password, with the default options until others are set. Its printed
/// form shows the passwords.
class EppCreds : public EppEntity {
 public:
  EppCreds() = default;
  EppCreds(const DOMString& clID, const DOMString& pw, const DOMString& newPW = {})
      : clID_(clID), pw_(pw), newPW_(newPW) {}

  const DOMString& getClID() const { return clID_; }
  void setClID(const DOMString& clID) { clID_ = clID; }

  const DOMString& getPw() const { return pw_; }
  void setPw(const DOMString& pw) { pw_ = pw; }

  /// The password to change to at login.
  const DOMString& getNewPW() const { return newPW_; }
  void setNewPW(const DOMString& newPW) { newPW_ = newPW; }

  const EppCredsOptions* getOptions() const { return options_.get(); }
  EppCredsOptions* getOptions() { return options_.get(); }
  void setOptions(const EppCredsOptions& options) { options_.assign(options); }
  void setOptions(const EppCredsOptions* options) { options_.assign(options); }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("creds"); }
  using EppEntity::toString;

  /// Null without the identifier or the password. The caller deletes the result.
  [[nodiscard]] static EppCreds* fromXML(const DOM_Node& node);

 private:
  DOMString clID_;
  DOMString pw_;
  DOMString newPW_;
  Owned<EppCredsOptions> options_{EppCredsOptions()};
};

}  // namespace epp

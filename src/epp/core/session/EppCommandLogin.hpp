#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommand.hpp"
#include "epp/core/session/EppCreds.hpp"
#include "epp/core/session/EppCredsOptions.hpp"
#include "epp/core/session/EppServiceMenu.hpp"

namespace epp {

/// Opens a session; hand it to EppChannel::start. Its printed form shows the passwords.
class EppCommandLogin : public EppCommand {
 public:
  /// Asks for the services of `menu`, usually the greeting's; see setServiceMenu.
  explicit EppCommandLogin(const EppServiceMenu& menu, const DOMString& clTRID = {})
      : EppCommand(clTRID) {
    setServiceMenu(menu);
  }

  /// Copies the object and extension URIs of `menu`, but not its versions and languages.
  void setServiceMenu(const EppServiceMenu& menu);

  /// Both setters copy as setServiceMenu does.
  const EppServiceMenu* getSvcs() const { return svcs_.get(); }
  EppServiceMenu* getSvcs() { return svcs_.get(); }
  void setSvcs(const EppServiceMenu& svcs) { setServiceMenu(svcs); }
  void setSvcs(const EppServiceMenu* svcs) { svcs ? setServiceMenu(*svcs) : svcs_.reset(); }

  const DOMString& getClID() const { return login_.getClID(); }
  void setClID(const DOMString& clID) { login_.setClID(clID); }

  const DOMString& getPw() const { return login_.getPw(); }
  void setPw(const DOMString& pw) { login_.setPw(pw); }

  /// The password to change to.
  const DOMString& getNewPW() const { return login_.getNewPW(); }
  void setNewPW(const DOMString& newPW) { login_.setNewPW(newPW); }

  /// Version "1.0" and language "en-US" until others are set.
  const EppCredsOptions* getOptions() const { return login_.getOptions(); }
  EppCredsOptions* getOptions() { return login_.getOptions(); }
  void setOptions(const EppCredsOptions& options) { login_.setOptions(options); }
  void setOptions(const EppCredsOptions* options) { login_.setOptions(options); }

  /// Unlike every other command, the login returns new credentials, which the caller deletes.
  [[nodiscard]] EppCreds* getCreds() const override;

  /// Copies the identifier and passwords, and the options if `creds` has any.
  void setCreds(const EppCreds& creds) override;

  int getEntityType() const override { return TYPE_EppCommandLogin; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("login"); }
  using EppEntity::toString;

  /// Reads <login>; null without <svcs>. The caller deletes the result.
  [[nodiscard]] static EppCommandLogin* fromXML(const DOM_Node& node);

 private:
  Owned<EppServiceMenu> svcs_;
  EppCreds login_;
};

}  // namespace epp

#pragma once

#include "epp/core/Owned.hpp"
#include "epp/mappings/contact/EppContactData.hpp"
#include "epp/mappings/contact/EppContactDisclose.hpp"
#include "epp/mappings/contact/EppE164.hpp"

namespace epp {

/// The fields that a contact has and that its update can change.
class EppContactDetails {
 public:
  /// The postal information in its internationalised form, in ASCII.
  const EppContactData* getPostalInfoInt() const { return postalInfoInt_.get(); }
  EppContactData* getPostalInfoInt() { return postalInfoInt_.get(); }
  void setPostalInfoInt(const EppContactData& postalInfoInt) {
    postalInfoInt_.assign(postalInfoInt);
  }
  void setPostalInfoInt(const EppContactData* postalInfoInt) {
    postalInfoInt_.assign(postalInfoInt);
  }

  /// The postal information in its localised form.
  const EppContactData* getPostalInfoLoc() const { return postalInfoLoc_.get(); }
  EppContactData* getPostalInfoLoc() { return postalInfoLoc_.get(); }
  void setPostalInfoLoc(const EppContactData& postalInfoLoc) {
    postalInfoLoc_.assign(postalInfoLoc);
  }
  void setPostalInfoLoc(const EppContactData* postalInfoLoc) {
    postalInfoLoc_.assign(postalInfoLoc);
  }

  const EppE164* getVoice() const { return voice_.get(); }
  EppE164* getVoice() { return voice_.get(); }
  void setVoice(const EppE164& voice) { voice_.assign(voice); }
  void setVoice(const EppE164* voice) { voice_.assign(voice); }

  const EppE164* getFax() const { return fax_.get(); }
  EppE164* getFax() { return fax_.get(); }
  void setFax(const EppE164& fax) { fax_.assign(fax); }
  void setFax(const EppE164* fax) { fax_.assign(fax); }

  const DOMString& getEmail() const { return email_; }
  void setEmail(const DOMString& email) { email_ = email; }

  const EppContactDisclose* getDisclose() const { return disclose_.get(); }
  EppContactDisclose* getDisclose() { return disclose_.get(); }
  void setDisclose(const EppContactDisclose& disclose) { disclose_.assign(disclose); }
  void setDisclose(const EppContactDisclose* disclose) { disclose_.assign(disclose); }

 protected:
  /// What a <postalInfo> without content does to an earlier one of its type.
  enum class EmptyPostalInfo { Clears, IsIgnored };

  EppContactDetails() = default;
  EppContactDetails(const EppContactDetails&) = default;
  EppContactDetails(EppContactDetails&&) = default;
  EppContactDetails& operator=(const EppContactDetails&) = default;
  EppContactDetails& operator=(EppContactDetails&&) = default;
  ~EppContactDetails() = default;

  /// Appends all but the disclosure, which stands after the authorisation information.
  void detailsToXML(DOM_Document& doc, DOM_Element parent) const;
  void detailsFromXML(const DOM_Node& parent, EmptyPostalInfo empty);

 private:
  Owned<EppContactData> postalInfoInt_;
  Owned<EppContactData> postalInfoLoc_;
  Owned<EppE164> voice_;
  Owned<EppE164> fax_;
  DOMString email_;
  Owned<EppContactDisclose> disclose_;
};

}  // namespace epp

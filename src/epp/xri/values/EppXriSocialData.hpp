#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/mappings/contact/EppContactData.hpp"
#include "epp/mappings/contact/EppE164.hpp"

namespace epp {

class ElementReader;

/// The contact details of an authority.
///
/// A kind that is marked as cleared is written as one empty element, in place of any values that it
/// has. Likewise on reading, an empty voice, fax, pager or e-mail element clears that kind: an
/// empty second <voice> or <email> takes the first one with it.
class EppXriSocialData : public EppEntity {
 public:
  const EppContactData* getPostalInfo() const { return postalInfo_.get(); }
  EppContactData* getPostalInfo() { return postalInfo_.get(); }
  void setPostalInfo(const EppContactData& postalInfo) { postalInfo_.assign(postalInfo); }
  void setPostalInfo(const EppContactData* postalInfo) { postalInfo_.assign(postalInfo); }

  const EppE164* getFirstVoice() const { return firstVoice_.get(); }
  EppE164* getFirstVoice() { return firstVoice_.get(); }
  void setFirstVoice(const EppE164& firstVoice) { firstVoice_.assign(firstVoice); }
  void setFirstVoice(const EppE164* firstVoice) { firstVoice_.assign(firstVoice); }

  const EppE164* getSecondVoice() const { return secondVoice_.get(); }
  EppE164* getSecondVoice() { return secondVoice_.get(); }
  void setSecondVoice(const EppE164& secondVoice) { secondVoice_.assign(secondVoice); }
  void setSecondVoice(const EppE164* secondVoice) { secondVoice_.assign(secondVoice); }

  bool getVoiceCleared() const { return voiceCleared_; }
  void setVoiceCleared(bool voiceCleared) { voiceCleared_ = voiceCleared; }

  const EppE164* getFax() const { return fax_.get(); }
  EppE164* getFax() { return fax_.get(); }
  void setFax(const EppE164& fax) { fax_.assign(fax); }
  void setFax(const EppE164* fax) { fax_.assign(fax); }

  bool getFaxCleared() const { return faxCleared_; }
  void setFaxCleared(bool faxCleared) { faxCleared_ = faxCleared; }

  const EppE164* getPager() const { return pager_.get(); }
  EppE164* getPager() { return pager_.get(); }
  void setPager(const EppE164& pager) { pager_.assign(pager); }
  void setPager(const EppE164* pager) { pager_.assign(pager); }

  bool getPagerCleared() const { return pagerCleared_; }
  void setPagerCleared(bool pagerCleared) { pagerCleared_ = pagerCleared; }

  const DOMString& getFirstEmail() const { return firstEmail_; }
  void setFirstEmail(const DOMString& firstEmail) { firstEmail_ = firstEmail; }

  const DOMString& getSecondEmail() const { return secondEmail_; }
  void setSecondEmail(const DOMString& secondEmail) { secondEmail_ = secondEmail; }

  bool getEmailCleared() const { return emailCleared_; }
  void setEmailCleared(bool emailCleared) { emailCleared_ = emailCleared; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("socialData"); }
  using EppEntity::toString;

  /// Null when it holds none of the above. The caller deletes the result.
  [[nodiscard]] static EppXriSocialData* fromXML(const DOM_Node& node);

 private:
  void readVoices(const ElementReader& children);
  void readEmails(const ElementReader& children);

  Owned<EppContactData> postalInfo_;
  Owned<EppE164> firstVoice_;
  Owned<EppE164> secondVoice_;
  bool voiceCleared_ = false;
  Owned<EppE164> fax_;
  bool faxCleared_ = false;
  Owned<EppE164> pager_;
  bool pagerCleared_ = false;
  DOMString firstEmail_;
  DOMString secondEmail_;
  bool emailCleared_ = false;
};

}  // namespace epp

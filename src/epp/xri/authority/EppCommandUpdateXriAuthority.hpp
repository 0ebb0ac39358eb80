#pragma once

#include <utility>

#include "epp/core/Owned.hpp"
#include "epp/core/OwnedList.hpp"
#include "epp/core/command/EppCommandUpdate.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/xml/ValueVectorOf.hpp"
#include "epp/xri/values/EppXriRef.hpp"
#include "epp/xri/values/EppXriServiceEndpoint.hpp"
#include "epp/xri/values/EppXriSocialData.hpp"
#include "epp/xri/values/EppXriSynonym.hpp"
#include "epp/xri/values/EppXriTrustee.hpp"
#include "epp/xri/values/EppXriURI.hpp"

namespace epp {

/// Adds, removes and changes the parts of an XRI authority.
class EppCommandUpdateXriAuthority : public EppCommandUpdate {
 public:
  // Not constexpr, which would give a caller built with hidden visibility addresses of its own.
  static const bool TRUEV = true;
  static const bool FALSEV = false;

  explicit EppCommandUpdateXriAuthority(const DOMString& authId = {},
                                        const DOMString& clTRID = {}) {
    initStuff(authId, clTRID);
  }

  /// Starts afresh with these two values. The statuses and extensions of the base stay.
  void initStuff(const DOMString& authId, const DOMString& xid);

  const DOMString& getAuthId() const { return fields_.authId; }
  void setAuthId(const DOMString& authId) { fields_.authId = authId; }

  /// The authorisation for the update itself.
  const EppAuthInfo* getAuthInfo() const { return fields_.authInfo.get(); }
  EppAuthInfo* getAuthInfo() { return fields_.authInfo.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { fields_.authInfo.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { fields_.authInfo.assign(authInfo); }

  const ValueVectorOf<EppXriTrustee>* getTrusteeAdded() const { return &fields_.trusteeAdded; }
  ValueVectorOf<EppXriTrustee>* getTrusteeAdded() { return &fields_.trusteeAdded; }
  void addTrustee(const EppXriTrustee& trustee) { fields_.trusteeAdded.addElement(trustee); }

  const ValueVectorOf<EppXriTrustee>* getTrusteeRemoved() const { return &fields_.trusteeRemoved; }
  ValueVectorOf<EppXriTrustee>* getTrusteeRemoved() { return &fields_.trusteeRemoved; }
  void removeTrustee(const EppXriTrustee& trustee) { fields_.trusteeRemoved.addElement(trustee); }

  const ValueVectorOf<EppXriRef>* getRefAdded() const { return &fields_.refAdded; }
  ValueVectorOf<EppXriRef>* getRefAdded() { return &fields_.refAdded; }
  void addRef(const EppXriRef& ref) { fields_.refAdded.addElement(ref); }

  const ValueVectorOf<DOMString>* getRefRemoved() const { return &fields_.refRemoved; }
  ValueVectorOf<DOMString>* getRefRemoved() { return &fields_.refRemoved; }
  void removeRef(const DOMString& ref) { fields_.refRemoved.addElement(ref); }

  const ValueVectorOf<EppXriURI>* getRedirectAdded() const { return &fields_.redirectAdded; }
  ValueVectorOf<EppXriURI>* getRedirectAdded() { return &fields_.redirectAdded; }
  void addRedirect(const EppXriURI& redirect) { fields_.redirectAdded.addElement(redirect); }

  const ValueVectorOf<DOMString>* getRedirectRemoved() const { return &fields_.redirectRemoved; }
  ValueVectorOf<DOMString>* getRedirectRemoved() { return &fields_.redirectRemoved; }
  void removeRedirect(const DOMString& redirect) { fields_.redirectRemoved.addElement(redirect); }

  const ValueVectorOf<EppXriSynonym>* getEquivIDAdded() const { return &fields_.equivIDAdded; }
  ValueVectorOf<EppXriSynonym>* getEquivIDAdded() { return &fields_.equivIDAdded; }
  void addEquivID(const EppXriSynonym& equivID) { fields_.equivIDAdded.addElement(equivID); }

  const ValueVectorOf<DOMString>* getEquivIDRemoved() const { return &fields_.equivIDRemoved; }
  ValueVectorOf<DOMString>* getEquivIDRemoved() { return &fields_.equivIDRemoved; }
  void removeEquivID(const DOMString& equivID) { fields_.equivIDRemoved.addElement(equivID); }

  const EppXriSynonym* getCanonicalEquivIDAdded() const {
    return fields_.canonicalEquivIDAdded.get();
  }
  EppXriSynonym* getCanonicalEquivIDAdded() { return fields_.canonicalEquivIDAdded.get(); }
  void setCanonicalEquivIDAdded(const EppXriSynonym& canonicalEquivIDAdded) {
    fields_.canonicalEquivIDAdded.assign(canonicalEquivIDAdded);
  }
  /// Takes ownership; null clears. Beware: the result of EppXriAuthority::getCanonicalEquivID fits
  /// here and would be deleted twice. To copy it, pass `*result`.
  void setCanonicalEquivIDAdded(EppXriSynonym* canonicalEquivIDAdded) {
    fields_.canonicalEquivIDAdded.adopt(canonicalEquivIDAdded);
  }

  const EppXriSynonym* getCanonicalEquivIDRemoved() const {
    return fields_.canonicalEquivIDRemoved.get();
  }
  EppXriSynonym* getCanonicalEquivIDRemoved() { return fields_.canonicalEquivIDRemoved.get(); }
  void setCanonicalEquivIDRemoved(const EppXriSynonym& canonicalEquivIDRemoved) {
    fields_.canonicalEquivIDRemoved.assign(canonicalEquivIDRemoved);
  }
  /// Takes ownership; null clears. Beware: the result of EppXriAuthority::getCanonicalEquivID fits
  /// here and would be deleted twice. To copy it, pass `*result`.
  void setCanonicalEquivIDRemoved(EppXriSynonym* canonicalEquivIDRemoved) {
    fields_.canonicalEquivIDRemoved.adopt(canonicalEquivIDRemoved);
  }

  /// The entries stay the list's.
  const ValueVectorOf<EppXriServiceEndpoint*>* getServiceEndpointAdded() const {
    return fields_.serviceEndpointAdded.get();
  }
  ValueVectorOf<EppXriServiceEndpoint*>* getServiceEndpointAdded() {
    return fields_.serviceEndpointAdded.get();
  }
  void addServiceEndpoint(const EppXriServiceEndpoint& sep) {
    addServiceEndpoint(new EppXriServiceEndpoint(sep));
  }
  /// Takes ownership of `sep`, so never pass an entry of another list: to copy one, pass `*entry`.
  void addServiceEndpoint(EppXriServiceEndpoint* sep) { fields_.serviceEndpointAdded.adopt(sep); }
  /// Deletes the endpoints to add and leaves the list null until the next is added.
  void freeServiceEndpointAdded() { fields_.serviceEndpointAdded.reset(); }

  /// The identifiers of the endpoints to remove.
  const ValueVectorOf<DOMString>* getServiceEndpointRemoved() const {
    return &fields_.serviceEndpointRemoved;
  }
  ValueVectorOf<DOMString>* getServiceEndpointRemoved() { return &fields_.serviceEndpointRemoved; }
  void removeServiceEndpoint(const DOMString& id) { fields_.serviceEndpointRemoved.addElement(id); }

  /// The social data are added, changed or removed: each of these setters undoes the other two.
  const EppXriSocialData* getSocialDataAdded() const {
    return does(Action::Add) ? fields_.socialData.get() : nullptr;
  }
  EppXriSocialData* getSocialDataAdded() {
    return does(Action::Add) ? fields_.socialData.get() : nullptr;
  }
  void setSocialDataAdded(const EppXriSocialData& data) {
    setSocialDataAdded(new EppXriSocialData(data));
  }
  /// Takes ownership; null clears. Beware: the result of EppXriAuthority::getSocialData fits
  /// here and would be deleted twice. To copy it, pass `*result`.
  void setSocialDataAdded(EppXriSocialData* data) { setSocialData(Action::Add, data); }
  const EppXriSocialData* getNewSocialData() const {
    return does(Action::Change) ? fields_.socialData.get() : nullptr;
  }
  EppXriSocialData* getNewSocialData() {
    return does(Action::Change) ? fields_.socialData.get() : nullptr;
  }
  void setNewSocialData(const EppXriSocialData& data) {
    setNewSocialData(new EppXriSocialData(data));
  }
  /// Takes ownership; null clears. Beware: the result of EppXriAuthority::getSocialData fits
  /// here and would be deleted twice. To copy it, pass `*result`.
  void setNewSocialData(EppXriSocialData* data) { setSocialData(Action::Change, data); }
  bool getSocialDataRemoved() const { return does(Action::Remove); }
  /// False only takes a removal back.
  void setSocialDataRemoved(bool removed = true);

  const DOMString& getNewAuthId() const { return fields_.newAuthId; }
  void setNewAuthId(const DOMString& newAuthId) { fields_.newAuthId = newAuthId; }

  /// Each flag is null for no change, else the address of TRUEV or FALSEV. A setter only reads its
  /// argument.
  const bool* getNewIsEscrow() const { return fields_.newIsEscrow; }
  void setNewIsEscrow(const bool* value) { fields_.newIsEscrow = flagFor(value); }
  const bool* getNewIsContact() const { return fields_.newIsContact; }
  void setNewIsContact(const bool* value) { fields_.newIsContact = flagFor(value); }

  /// A null agent means no change.
  const EppXriTrustee* getNewEscrowAgent() const { return fields_.newEscrowAgent.get(); }
  EppXriTrustee* getNewEscrowAgent() { return fields_.newEscrowAgent.get(); }
  void setNewEscrowAgent(const EppXriTrustee& agent) { fields_.newEscrowAgent.assign(agent); }
  void setNewEscrowAgent(const EppXriTrustee* agent) { fields_.newEscrowAgent.assign(agent); }
  const EppXriTrustee* getNewContactAgent() const { return fields_.newContactAgent.get(); }
  EppXriTrustee* getNewContactAgent() { return fields_.newContactAgent.get(); }
  void setNewContactAgent(const EppXriTrustee& agent) { fields_.newContactAgent.assign(agent); }
  void setNewContactAgent(const EppXriTrustee* agent) { fields_.newContactAgent.assign(agent); }

  /// The authorisation information to change to.
  const EppAuthInfo* getNewAuthInfo() const { return fields_.newAuthInfo.get(); }
  EppAuthInfo* getNewAuthInfo() { return fields_.newAuthInfo.get(); }
  void setNewAuthInfo(const EppAuthInfo& newAuthInfo) { fields_.newAuthInfo.assign(newAuthInfo); }
  void setNewAuthInfo(const EppAuthInfo* newAuthInfo) { fields_.newAuthInfo.assign(newAuthInfo); }

  /// Setting the text, even to null, has <extension> written.
  const DOMString& getNewExtension() const { return fields_.newExtension; }
  void setNewExtension(const DOMString& extension);
  bool getNewExtensionSet() const { return fields_.newExtensionSet; }
  void setNewExtensionSet(bool newExtensionSet) { fields_.newExtensionSet = newExtensionSet; }

  int getEntityType() const override { return TYPE_EppCommandUpdateXriAuthority; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriAU:update>; null without <authId> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandUpdateXriAuthority* fromXML(const DOM_Node& node);

  /// These append a list, which may be null, to an <add> or <rem> block. stringToXML skips null
  /// entries, and nests each text in `childTag` unless that is null.
  static void trusteeToXML(DOM_Document& doc, DOM_Element block,
                           const ValueVectorOf<EppXriTrustee>* list);
  static void refToXML(DOM_Document& doc, DOM_Element block, const ValueVectorOf<EppXriRef>* list);
  static void redirectToXML(DOM_Document& doc, DOM_Element block,
                            const ValueVectorOf<EppXriURI>* list);
  static void equivIDToXML(DOM_Document& doc, DOM_Element block,
                           const ValueVectorOf<EppXriSynonym>* list);
  static void sepToXML(DOM_Document& doc, DOM_Element block,
                       const ValueVectorOf<EppXriServiceEndpoint*>* list);
  static void stringToXML(DOM_Document doc, DOM_Element block, const ValueVectorOf<DOMString>* list,
                          const DOMString& tag, const DOMString& childTag = {});

  /// These read the same from a block into a list, which must not be null; only sepFromXML takes
  /// the null that freeServiceEndpointAdded leaves, and then reads nothing. The endpoints are new,
  /// and the list's owner deletes them.
  static void trusteeFromXML(const DOM_Node& block, ValueVectorOf<EppXriTrustee>* list);
  static void refFromXML(const DOM_Node& block, ValueVectorOf<EppXriRef>* list);
  static void redirectFromXML(const DOM_Node& block, ValueVectorOf<EppXriURI>* list);
  static void equivIDFromXML(const DOM_Node& block, ValueVectorOf<EppXriSynonym>* list);
  static void sepFromXML(const DOM_Node& block, ValueVectorOf<EppXriServiceEndpoint*>* list);
  static void stringFromXML(const DOM_Node& block, ValueVectorOf<DOMString>* list,
                            const DOMString& tag, const DOMString& childTag = {});

  /// These read into the command, from <add> if `add` and else from <rem>.
  void socialDataFromXML(const DOM_Node& block, bool add);
  void canonicalEquivIDFromXML(const DOM_Node& block, bool add);

  /// Reads a <chg> block into the command.
  void addNewStuff(const DOM_Node& chg);

 private:
  enum class Action { None, Add, Change, Remove };

  // All that initStuff resets.
  struct Fields {
    DOMString authId;
    Owned<EppAuthInfo> authInfo;
    ValueVectorOf<EppXriTrustee> trusteeAdded;
    ValueVectorOf<EppXriTrustee> trusteeRemoved;
    ValueVectorOf<EppXriRef> refAdded;
    ValueVectorOf<DOMString> refRemoved;
    ValueVectorOf<EppXriURI> redirectAdded;
    ValueVectorOf<DOMString> redirectRemoved;
    ValueVectorOf<EppXriSynonym> equivIDAdded;
    ValueVectorOf<DOMString> equivIDRemoved;
    Owned<EppXriSynonym> canonicalEquivIDAdded;
    Owned<EppXriSynonym> canonicalEquivIDRemoved;
    OwnedList<EppXriServiceEndpoint> serviceEndpointAdded{std::in_place};
    ValueVectorOf<DOMString> serviceEndpointRemoved;
    Owned<EppXriSocialData> socialData;
    Action socialDataAction = Action::None;
    DOMString newAuthId;
    const bool* newIsEscrow = nullptr;
    const bool* newIsContact = nullptr;
    Owned<EppXriTrustee> newEscrowAgent;
    Owned<EppXriTrustee> newContactAgent;
    Owned<EppAuthInfo> newAuthInfo;
    DOMString newExtension;
    bool newExtensionSet = false;
  };

  static const bool* flagFor(const bool* value) {
    return !value ? nullptr : *value ? &TRUEV : &FALSEV;
  }

  bool does(Action action) const { return fields_.socialDataAction == action; }
  void setSocialData(Action action, EppXriSocialData* data);

  DOM_Element addToXML(DOM_Document& doc) const;
  DOM_Element remToXML(DOM_Document& doc) const;
  DOM_Element chgToXML(DOM_Document& doc) const;
  void addFromXML(const DOM_Node& block);
  void remFromXML(const DOM_Node& block);

  Fields fields_;
};

}  // namespace epp

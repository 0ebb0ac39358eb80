/*
 * Holds the data of an XRI authority in memory, from its identifier and flags to its agents,
 * synonyms, endpoints and names. Callers fill it through the setters and add methods, or get it
 * from fromXML, and toXML writes it out again. Single sub-objects sit in Owned holders and may be
 * missing, while most lists are direct members that exist as long as the authority does. The
 * endpoint list is the exception: it stores pointers, takes ownership of them and can itself be
 * null. The flags have three states and point at two shared constants.
 */
#pragma once

#include <utility>

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/OwnedList.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/xml/ValueVectorOf.hpp"
#include "epp/xri/values/EppXriNumberAttribute.hpp"
#include "epp/xri/values/EppXriRef.hpp"
#include "epp/xri/values/EppXriServiceEndpoint.hpp"
#include "epp/xri/values/EppXriSocialData.hpp"
#include "epp/xri/values/EppXriSynonym.hpp"
#include "epp/xri/values/EppXriTrustee.hpp"
#include "epp/xri/values/EppXriURI.hpp"

namespace epp {

/// An XRI authority, the holder of i-names, i-numbers and i-services.
///
/// Beware: the create form carries only the identifier, the two flags, the agents, the social data
/// and the authorisation information. Every list, the canonical identifier and the extension are
/// left out; send them with an EppCommandUpdateXriAuthority afterwards.
class EppXriAuthority : public EppObject {
 public:
  // The prefix and identifier element shared by the reading and writing helpers, here and in the
  // authority's response classes.
  static constexpr ObjectNames NAMES{"xriAU", "authId"};

  // Not constexpr, which would give a caller built with hidden visibility addresses of its own.
  static const bool trueValue = true;
  static const bool falseValue = false;

  // Status names as plain C strings. No method declared in this class checks a status against
  // them.
  static constexpr const char* STATUS_CLIENT_ASSOCIATE_PROHIBITED = "clientAssociateProhibited";
  static constexpr const char* STATUS_CLIENT_DELETE_PROHIBITED = "clientDeleteProhibited";
  static constexpr const char* STATUS_CLIENT_HOLD = "clientHold";
  static constexpr const char* STATUS_CLIENT_TRANSFER_PROHIBITED = "clientTransferProhibited";
  static constexpr const char* STATUS_CLIENT_UPDATE_PROHIBITED = "clientUpdateProhibited";
  static constexpr const char* STATUS_LINKED = "linked";
  static constexpr const char* STATUS_OK = "ok";
  static constexpr const char* STATUS_PENDING_CREATE = "pendingCreate";
  static constexpr const char* STATUS_PENDING_DELETE = "pendingDelete";
  static constexpr const char* STATUS_PENDING_INAME_TRANSFER = "pendingINameTransfer";
  static constexpr const char* STATUS_PENDING_TRANSFER = "pendingTransfer";
  static constexpr const char* STATUS_PENDING_UPDATE = "pendingUpdate";
  static constexpr const char* STATUS_SERVER_ASSOCIATE_PROHIBITED = "serverAssociateProhibited";
  static constexpr const char* STATUS_SERVER_DELETE_PROHIBITED = "serverDeleteProhibited";
  static constexpr const char* STATUS_SERVER_HOLD = "serverHold";
  static constexpr const char* STATUS_SERVER_TRANSFER_PROHIBITED = "serverTransferProhibited";
  static constexpr const char* STATUS_SERVER_UPDATE_PROHIBITED = "serverUpdateProhibited";

  // Without an argument the identifier is a default DOMString. Either way both flags start null,
  // meaning unset rather than false.
  explicit EppXriAuthority(const DOMString& authId = {}) : authId_(authId) {}

  const DOMString& getAuthId() const { return authId_; }
  void setAuthId(const DOMString& authId) { authId_ = authId; }

  /// Each flag is null when unset, else the address of trueValue or falseValue. A setter only reads
  /// its argument.
  const bool* getIsEscrow() const { return isEscrow_; }
  // Stores the address of a shared constant, not the caller's pointer. After bool b = true and
  // setIsEscrow(&b), the flag is &trueValue, and changing b later has no effect on it. Passing
  // null unsets the flag.
  void setIsEscrow(const bool* value) { isEscrow_ = flagFor(value); }
  const bool* getIsContact() const { return isContact_; }
  void setIsContact(const bool* value) { isContact_ = flagFor(value); }

  const EppXriTrustee* getEscrowAgent() const { return escrowAgent_.get(); }
  // The authority keeps ownership of the object behind this pointer, so the caller must not delete
  // it. Changes made through it alter the authority itself. The contact agent, social data and
  // canonical identifier work the same way.
  EppXriTrustee* getEscrowAgent() { return escrowAgent_.get(); }
  void setEscrowAgent(const EppXriTrustee& escrowAgent) { escrowAgent_.assign(escrowAgent); }
  void setEscrowAgent(const EppXriTrustee* escrowAgent) { escrowAgent_.assign(escrowAgent); }

  const EppXriTrustee* getContactAgent() const { return contactAgent_.get(); }
  EppXriTrustee* getContactAgent() { return contactAgent_.get(); }
  void setContactAgent(const EppXriTrustee& contactAgent) { contactAgent_.assign(contactAgent); }
  void setContactAgent(const EppXriTrustee* contactAgent) { contactAgent_.assign(contactAgent); }

  const EppXriSocialData* getSocialData() const { return socialData_.get(); }
  EppXriSocialData* getSocialData() { return socialData_.get(); }
  void setSocialData(const EppXriSocialData& socialData) { socialData_.assign(socialData); }
  void setSocialData(const EppXriSocialData* socialData) { socialData_.assign(socialData); }

  const ValueVectorOf<EppXriTrustee>* getTrustees() const { return &trustees_; }
  // Returns the address of a member, so the result is never null and is valid only while the
  // authority lives. Edits to the list take effect in place. The other lists returned with &
  // behave alike.
  ValueVectorOf<EppXriTrustee>* getTrustees() { return &trustees_; }
  void addTrustee(const EppXriTrustee& trustee) { trustees_.addElement(trustee); }

  const ValueVectorOf<EppXriRef>* getRefs() const { return &refs_; }
  ValueVectorOf<EppXriRef>* getRefs() { return &refs_; }
  void addRef(const EppXriRef& ref) { refs_.addElement(ref); }

  const ValueVectorOf<EppXriURI>* getRedirects() const { return &redirects_; }
  ValueVectorOf<EppXriURI>* getRedirects() { return &redirects_; }
  void addRedirect(const EppXriURI& redirect) { redirects_.addElement(redirect); }

  const ValueVectorOf<EppXriSynonym>* getEquivIDs() const { return &equivIDs_; }
  ValueVectorOf<EppXriSynonym>* getEquivIDs() { return &equivIDs_; }
  void addEquivID(const EppXriSynonym& equivID) { equivIDs_.addElement(equivID); }

  const EppXriSynonym* getCanonicalEquivID() const { return canonicalEquivID_.get(); }
  EppXriSynonym* getCanonicalEquivID() { return canonicalEquivID_.get(); }
  void setCanonicalEquivID(const EppXriSynonym& canonicalEquivID) {
    canonicalEquivID_.assign(canonicalEquivID);
  }
  void setCanonicalEquivID(const EppXriSynonym* canonicalEquivID) {
    canonicalEquivID_.assign(canonicalEquivID);
  }

  /// The service endpoints. The entries stay the list's.
  const ValueVectorOf<EppXriServiceEndpoint*>* getSeps() const { return seps_.get(); }
  // Can be null after freeServiceEndpoint(), so check it before use, unlike the other list
  // getters.
  ValueVectorOf<EppXriServiceEndpoint*>* getSeps() { return seps_.get(); }
  // Makes a copy on the heap and gives that copy to the pointer overload. The caller's own object
  // stays the caller's, so a local variable may be passed here.
  void addSep(const EppXriServiceEndpoint& sep) { addSep(new EppXriServiceEndpoint(sep)); }
  /// Takes ownership of `sep`, so never pass an entry of another list: to copy one, pass `*entry`.
  void addSep(EppXriServiceEndpoint* sep) { seps_.adopt(sep); }
  /// Deletes the endpoints and leaves the list null until the next is added.
  void freeServiceEndpoint() { seps_.reset(); }

  const ValueVectorOf<DOMString>* getInames() const { return &inames_; }
  ValueVectorOf<DOMString>* getInames() { return &inames_; }
  void addIname(const DOMString& iname) { inames_.addElement(iname); }

  const ValueVectorOf<EppXriNumberAttribute>* getInumbers() const { return &inumbers_; }
  ValueVectorOf<EppXriNumberAttribute>* getInumbers() { return &inumbers_; }
  void addInumber(const EppXriNumberAttribute& inumber) { inumbers_.addElement(inumber); }

  const ValueVectorOf<DOMString>* getIservices() const { return &iservices_; }
  ValueVectorOf<DOMString>* getIservices() { return &iservices_; }
  void addIservice(const DOMString& iservice) { iservices_.addElement(iservice); }

  const DOMString& getExtension() const { return extension_; }
  void setExtension(const DOMString& extension) { extension_ = extension; }

  int getEntityType() const override { return TYPE_EppXriAuthority; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  // Passes the fixed name "xriAU" to the overload from EppEntity. The using-declaration below is
  // needed because this override would otherwise hide that overload.
  DOMString toString() const override { return toString("xriAU"); }
  using EppEntity::toString;

  /// Reads <xriAU:create> or <xriAU:infData>; never null. The caller deletes the result.
  [[nodiscard]] static EppXriAuthority* fromXML(const DOM_Node& node);

 private:
  // Maps a caller's pointer to one that is safe to keep: null gives null, a pointer to true gives
  // &trueValue and a pointer to false gives &falseValue. Null is tested first, so it is never
  // dereferenced.
  static const bool* flagFor(const bool* value) {
    return !value ? nullptr : *value ? &trueValue : &falseValue;
  }

  DOMString authId_;
  // Both flags point at static constants or are null, so they must never be deleted. Test for null
  // before reading the value, because unset and false are different states.
  const bool* isEscrow_ = nullptr;
  const bool* isContact_ = nullptr;
  Owned<EppXriTrustee> escrowAgent_;
  Owned<EppXriTrustee> contactAgent_;
  Owned<EppXriSocialData> socialData_;
  ValueVectorOf<EppXriTrustee> trustees_;
  ValueVectorOf<EppXriRef> refs_;
  ValueVectorOf<EppXriURI> redirects_;
  ValueVectorOf<EppXriSynonym> equivIDs_;
  Owned<EppXriSynonym> canonicalEquivID_;
  // std::in_place makes a new authority start with an existing, empty list. Null arises only
  // later, through freeServiceEndpoint().
  OwnedList<EppXriServiceEndpoint> seps_{std::in_place};
  ValueVectorOf<DOMString> inames_;
  ValueVectorOf<EppXriNumberAttribute> inumbers_;
  ValueVectorOf<DOMString> iservices_;
  // Written as the text of one element, and only in the longer form of toXML.
  DOMString extension_;
};

}  // namespace epp

#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandUpdate.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/mappings/domain/EppContactType.hpp"
#include "epp/mappings/svcsub/EppSvcsubParam.hpp"
#include "epp/mappings/svcsub/EppSvcsubReference.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// Adds and removes parameters, contacts and statuses of a subscription, and changes its registrant
/// and authorisation information.
class EppCommandUpdateSvcsub : public EppCommandUpdate, public EppSvcsubReference {
 public:
  explicit EppCommandUpdateSvcsub(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandUpdate(clTRID), EppSvcsubReference(id) {}

  const ValueVectorOf<EppSvcsubParam>* getAddParams() const { return &addParams_; }
  ValueVectorOf<EppSvcsubParam>* getAddParams() { return &addParams_; }
  void addParam(const EppSvcsubParam& param) { addParams_.addElement(param); }

  const ValueVectorOf<EppSvcsubParam>* getRemParams() const { return &remParams_; }
  ValueVectorOf<EppSvcsubParam>* getRemParams() { return &remParams_; }
  void removeParam(const EppSvcsubParam& param) { remParams_.addElement(param); }

  const ValueVectorOf<EppContactType>* getAddContacts() const { return &addContacts_; }
  ValueVectorOf<EppContactType>* getAddContacts() { return &addContacts_; }
  void addContact(const EppContactType& contact) { addContacts_.addElement(contact); }

  const ValueVectorOf<EppContactType>* getRemContacts() const { return &remContacts_; }
  ValueVectorOf<EppContactType>* getRemContacts() { return &remContacts_; }
  void removeContact(const EppContactType& contact) { remContacts_.addElement(contact); }

  /// The new registrant.
  const DOMString& getRegistrant() const { return registrant_; }
  void setRegistrant(const DOMString& registrant) { registrant_ = registrant; }

  /// The authorisation information to change to.
  const EppAuthInfo* getNewAuthInfo() const { return newAuthInfo_.get(); }
  EppAuthInfo* getNewAuthInfo() { return newAuthInfo_.get(); }
  void setNewAuthInfo(const EppAuthInfo& newAuthInfo) { newAuthInfo_.assign(newAuthInfo); }
  void setNewAuthInfo(const EppAuthInfo* newAuthInfo) { newAuthInfo_.assign(newAuthInfo); }

  /// The authorisation for the update itself.
  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  int getEntityType() const override { return TYPE_EppCommandUpdateSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:update>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppCommandUpdateSvcsub* fromXML(const DOM_Node& node);

  /// Write and read the parts of an <add> or <rem> block. Only a writer's list may be null.
  static void paramToXML(DOM_Document& doc, DOM_Element block,
                         const ValueVectorOf<EppSvcsubParam>* list);
  static void contactToXML(DOM_Document& doc, DOM_Element block,
                           const ValueVectorOf<EppContactType>* list);
  static void paramFromXML(const DOM_Node& block, ValueVectorOf<EppSvcsubParam>* list);
  static void contactFromXML(const DOM_Node& block, ValueVectorOf<EppContactType>* list);

 private:
  ValueVectorOf<EppSvcsubParam> addParams_;
  ValueVectorOf<EppSvcsubParam> remParams_;
  ValueVectorOf<EppContactType> addContacts_;
  ValueVectorOf<EppContactType> remContacts_;
  DOMString registrant_;
  Owned<EppAuthInfo> newAuthInfo_;
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

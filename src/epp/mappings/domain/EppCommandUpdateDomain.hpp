#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandUpdate.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/mappings/domain/EppContactType.hpp"
#include "epp/mappings/domain/EppHostAttribute.hpp"
#include "epp/mappings/domain/NameServers.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// Adds and removes name servers, contacts and statuses of a domain, and changes its registrant and
/// authorisation information.
class EppCommandUpdateDomain : public EppCommandUpdate {
 public:
  explicit EppCommandUpdateDomain(const DOMString& name = {}, const DOMString& clTRID = {})
      : EppCommandUpdate(clTRID), name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  /// Each side holds host names or host attributes, never both: adding one form discards that
  /// side's list of the other.
  void addNameServer(const DOMString& host) { added_.put(host); }
  void addNameServer(const EppHostAttribute& host) { added_.put(new EppHostAttribute(host)); }
  /// Takes ownership of `host`; null is ignored. Beware: an entry of EppDomain::getHostAttr fits
  /// here and would be deleted twice. To copy one, pass `*entry`.
  void addNameServer(EppHostAttribute* host) { added_.put(host); }

  void removeNameServer(const DOMString& host) { removed_.put(host); }
  void removeNameServer(const EppHostAttribute& host) { removed_.put(new EppHostAttribute(host)); }
  /// Takes ownership of `host`; null is ignored. Beware: an entry of EppDomain::getHostAttr fits
  /// here and would be deleted twice. To copy one, pass `*entry`.
  void removeNameServer(EppHostAttribute* host) { removed_.put(host); }

  /// Each is null unless its side holds that form. The host attributes stay their list's.
  const ValueVectorOf<DOMString>* getAddNameServers() const { return added_.names.get(); }
  const ValueVectorOf<DOMString>* getRemNameServers() const { return removed_.names.get(); }
  const ValueVectorOf<EppHostAttribute*>* getAddHostAttributes() const {
    return added_.attributes.get();
  }
  const ValueVectorOf<EppHostAttribute*>* getRemHostAttributes() const {
    return removed_.attributes.get();
  }

  const ValueVectorOf<EppContactType>* getAddContacts() const { return &addContacts_; }
  ValueVectorOf<EppContactType>* getAddContacts() { return &addContacts_; }
  void addContact(const EppContactType& contact) { addContacts_.addElement(contact); }

  const ValueVectorOf<EppContactType>* getRemContacts() const { return &remContacts_; }
  ValueVectorOf<EppContactType>* getRemContacts() { return &remContacts_; }
  void removeContact(const EppContactType& contact) { remContacts_.addElement(contact); }

  /// The new registrant; the empty text asks for none.
  const DOMString& getRegistrant() const { return registrant_; }
  void setRegistrant(const DOMString& registrant) { registrant_ = registrant; }

  /// The new authorisation information.
  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  int getEntityType() const override { return TYPE_EppCommandUpdateDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:update>; null without <name>. The caller deletes the result.
  [[nodiscard]] static EppCommandUpdateDomain* fromXML(const DOM_Node& node);

  /// Write and read the parts of an <add> or <rem> block. Only a writer's list may be null.
  static void nameServerToXML(DOM_Document& doc, DOM_Element block,
                              const ValueVectorOf<DOMString>* list) {
    NameServers::toXML(doc, block, list);
  }
  static void nameServerToXML(DOM_Document& doc, DOM_Element block,
                              const ValueVectorOf<EppHostAttribute*>* list) {
    NameServers::toXML(doc, block, list);
  }
  static void contactToXML(DOM_Document& doc, DOM_Element block,
                           const ValueVectorOf<EppContactType>* list);
  void nameServerFromXML(const DOM_Node& block, bool add);
  static void contactFromXML(const DOM_Node& block, ValueVectorOf<EppContactType>* list);

 private:
  DOMString name_;
  NameServers added_;
  NameServers removed_;
  ValueVectorOf<EppContactType> addContacts_;
  ValueVectorOf<EppContactType> remContacts_;
  DOMString registrant_;
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/core/object/EppPeriod.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/mappings/domain/EppContactType.hpp"
#include "epp/mappings/domain/EppHostAttribute.hpp"
#include "epp/mappings/domain/NameServers.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// A domain name as an object of the registry.
class EppDomain : public EppObject {
 public:
  static constexpr ObjectNames NAMES{"domain", "name"};

  static constexpr const char* STATUS_CLIENT_DELETE_PROHIBITED = "clientDeleteProhibited";
  static constexpr const char* STATUS_CLIENT_HOLD = "clientHold";
  static constexpr const char* STATUS_CLIENT_RENEW_PROHIBITED = "clientRenewProhibited";
  static constexpr const char* STATUS_CLIENT_TRANSFER_PROHIBITED = "clientTransferProhibited";
  static constexpr const char* STATUS_CLIENT_UPDATE_PROHIBITED = "clientUpdateProhibited";
  static constexpr const char* STATUS_INACTIVE = "inactive";
  static constexpr const char* STATUS_OK = "ok";
  static constexpr const char* STATUS_PENDING_CREATE = "pendingCreate";
  static constexpr const char* STATUS_PENDING_DELETE = "pendingDelete";
  static constexpr const char* STATUS_PENDING_TRANSFER = "pendingTransfer";
  static constexpr const char* STATUS_PENDING_UPDATE = "pendingUpdate";
  static constexpr const char* STATUS_PENDING_VERIFICATION = "pendingVerification";
  static constexpr const char* STATUS_SERVER_DELETE_PROHIBITED = "serverDeleteProhibited";
  static constexpr const char* STATUS_SERVER_HOLD = "serverHold";
  static constexpr const char* STATUS_SERVER_RENEW_PROHIBITED = "serverRenewProhibited";
  static constexpr const char* STATUS_SERVER_TRANSFER_PROHIBITED = "serverTransferProhibited";
  static constexpr const char* STATUS_SERVER_UPDATE_PROHIBITED = "serverUpdateProhibited";

  static constexpr const char* CONTACT_TYPE_ADMIN = "admin";
  static constexpr const char* CONTACT_TYPE_BILLING = "billing";
  static constexpr const char* CONTACT_TYPE_TECH = "tech";

  explicit EppDomain(const DOMString& name = {}) : name_(name) { nameServers_.names.ensure(); }

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  /// The names of the hosts that lie under this domain.
  const ValueVectorOf<DOMString>* getHost() const { return &host_; }
  ValueVectorOf<DOMString>* getHost() { return &host_; }
  void addHost(const DOMString& host) { host_.addElement(host); }

  /// The name servers, by host name; null in a domain that was read with host attributes. Names
  /// win: while there is one, no host attribute is written.
  const ValueVectorOf<DOMString>* getNs() const { return nameServers_.names.get(); }
  ValueVectorOf<DOMString>* getNs() { return nameServers_.names.get(); }
  void addNs(const DOMString& host) { nameServers_.names.ensure().addElement(host); }

  /// The name servers, by attributes; null until there is one. The entries stay the list's.
  const ValueVectorOf<EppHostAttribute*>* getHostAttr() const {
    return nameServers_.attributes.get();
  }
  ValueVectorOf<EppHostAttribute*>* getHostAttr() { return nameServers_.attributes.get(); }
  void addHostAttr(const EppHostAttribute& host) { addHostAttr(new EppHostAttribute(host)); }
  /// Takes ownership of `host`, so never pass an entry of another list: to copy one, pass `*entry`.
  void addHostAttr(EppHostAttribute* host) { nameServers_.attributes.adopt(host); }
  /// Deletes the host attributes and leaves the list null.
  void freeHostAttribute() { nameServers_.attributes.reset(); }

  const ValueVectorOf<EppContactType>* getContact() const { return &contact_; }
  ValueVectorOf<EppContactType>* getContact() { return &contact_; }
  void addContact(const EppContactType& contact) { contact_.addElement(contact); }

  const EppPeriod* getPeriod() const { return period_.get(); }
  EppPeriod* getPeriod() { return period_.get(); }
  void setPeriod(const EppPeriod& period) { period_.assign(period); }
  void setPeriod(const EppPeriod* period) { period_.assign(period); }

  const DOMString& getRegistrant() const { return registrant_; }
  void setRegistrant(const DOMString& registrant) { registrant_ = registrant; }

  int getEntityType() const override { return TYPE_EppDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("domain"); }
  using EppEntity::toString;

  /// Reads <domain:create> or <domain:infData>; never null. The caller deletes the result.
  [[nodiscard]] static EppDomain* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
  ValueVectorOf<DOMString> host_;
  NameServers nameServers_;
  ValueVectorOf<EppContactType> contact_;
  Owned<EppPeriod> period_;
  DOMString registrant_;
};

}  // namespace epp

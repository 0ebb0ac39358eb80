/*
 * Holds a subscription as a plain value: its identifier, service, parameters, contacts, registrant
 * and optional period, on top of what EppObject keeps. Callers fill it through the setters and add
 * methods and print it with toXML, or get a filled one from fromXML. The setters check nothing, so
 * a wrong status or contact type isn't noticed here. NAMES is also what the result classes of this
 * mapping use to find and write their elements.
 */
#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/core/object/EppPeriod.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/mappings/domain/EppContactType.hpp"
#include "epp/mappings/svcsub/EppSvcsubParam.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// A subscription to one of a registry's services. Its create form leaves out the roid and the
/// statuses, its info form the period.
class EppSvcsub : public EppObject {
 public:
  // The element prefix and the name of the identifying child. Changing either changes the XML of
  // every class that passes NAMES to a helper.
  static constexpr ObjectNames NAMES{"svcsub", "id"};

  // Status values exactly as they appear in the XML. They matter only outside the create form,
  // which writes no statuses.
  static constexpr const char* STATUS_CLIENT_DELETE_PROHIBITED = "clientDeleteProhibited";
  static constexpr const char* STATUS_CLIENT_SUSPENDED = "clientSuspended";
  static constexpr const char* STATUS_CLIENT_RENEW_PROHIBITED = "clientRenewProhibited";
  static constexpr const char* STATUS_CLIENT_TRANSFER_PROHIBITED = "clientTransferProhibited";
  static constexpr const char* STATUS_CLIENT_UPDATE_PROHIBITED = "clientUpdateProhibited";
  static constexpr const char* STATUS_INACTIVE = "inactive";
  static constexpr const char* STATUS_OK = "ok";
  static constexpr const char* STATUS_PENDING_DELETE = "pendingDelete";
  static constexpr const char* STATUS_PENDING_TRANSFER = "pendingTransfer";
  static constexpr const char* STATUS_PENDING_VERIFICATION = "pendingVerification";
  static constexpr const char* STATUS_SERVER_DELETE_PROHIBITED = "serverDeleteProhibited";
  static constexpr const char* STATUS_SERVER_SUSPENDED = "serverSuspended";
  static constexpr const char* STATUS_SERVER_RENEW_PROHIBITED = "serverRenewProhibited";
  static constexpr const char* STATUS_SERVER_TRANSFER_PROHIBITED = "serverTransferProhibited";
  static constexpr const char* STATUS_SERVER_UPDATE_PROHIBITED = "serverUpdateProhibited";

  // Values for the type of a contact, likewise spelled as in the XML.
  static constexpr const char* CONTACT_TYPE_ADMIN = "admin";
  static constexpr const char* CONTACT_TYPE_BILLING = "billing";
  static constexpr const char* CONTACT_TYPE_TECH = "tech";
  static constexpr const char* CONTACT_TYPE_PRIMARY = "primary";
  static constexpr const char* CONTACT_TYPE_SECONDARY = "secondary";
  static constexpr const char* CONTACT_TYPE_VYRLOCK = "vyrlock";

  // Explicit, so that a bare string isn't silently taken for a subscription. Everything but the
  // identifier starts empty.
  explicit EppSvcsub(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  const DOMString& getService() const { return service_; }
  void setService(const DOMString& service) { service_ = service; }

  // Never null: it points at the member itself, so an empty list is a list without elements. The
  // pointer is valid only as long as this object, and the caller must not delete it.
  const ValueVectorOf<EppSvcsubParam>* getParams() const { return &params_; }
  ValueVectorOf<EppSvcsubParam>* getParams() { return &params_; }
  void addParam(const EppSvcsubParam& param) { params_.addElement(param); }

  const ValueVectorOf<EppContactType>* getContacts() const { return &contacts_; }
  ValueVectorOf<EppContactType>* getContacts() { return &contacts_; }
  void addContact(const EppContactType& contact) { contacts_.addElement(contact); }

  // Null while no period is set, so test it before use. The object keeps ownership.
  const EppPeriod* getPeriod() const { return period_.get(); }
  EppPeriod* getPeriod() { return period_.get(); }
  void setPeriod(const EppPeriod& period) { period_.assign(period); }
  void setPeriod(const EppPeriod* period) { period_.assign(period); }

  const DOMString& getRegistrant() const { return registrant_; }
  void setRegistrant(const DOMString& registrant) { registrant_ = registrant; }

  int getEntityType() const override { return TYPE_EppSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  // The tag "svcsub" isn't "create", so toXML called with it takes the info form and leaves the
  // period out.
  DOMString toString() const override { return toString("svcsub"); }
  using EppEntity::toString;

  /// Reads <svcsub:create> or <svcsub:infData>; never null. The caller deletes the result.
  [[nodiscard]] static EppSvcsub* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  DOMString service_;
  ValueVectorOf<EppSvcsubParam> params_;
  ValueVectorOf<EppContactType> contacts_;
  // The one optional part that can be absent rather than empty.
  Owned<EppPeriod> period_;
  DOMString registrant_;
};

}  // namespace epp

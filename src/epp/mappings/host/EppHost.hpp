#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/mappings/host/EppIpAddress.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// A name server as an object of the registry.
class EppHost : public EppObject {
 public:
  static constexpr ObjectNames NAMES{"host", "name"};

  static constexpr const char* STATUS_CLIENT_DELETE_PROHIBITED = "clientDeleteProhibited";
  static constexpr const char* STATUS_CLIENT_UPDATE_PROHIBITED = "clientUpdateProhibited";
  static constexpr const char* STATUS_LINKED = "linked";
  static constexpr const char* STATUS_OK = "ok";
  static constexpr const char* STATUS_PENDING_CREATE = "pendingCreate";
  static constexpr const char* STATUS_PENDING_DELETE = "pendingDelete";
  static constexpr const char* STATUS_PENDING_TRANSFER = "pendingTransfer";
  static constexpr const char* STATUS_PENDING_UPDATE = "pendingUpdate";
  static constexpr const char* STATUS_SERVER_DELETE_PROHIBITED = "serverDeleteProhibited";
  static constexpr const char* STATUS_SERVER_UPDATE_PROHIBITED = "serverUpdateProhibited";

  explicit EppHost(const DOMString& name = {}) : name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  const ValueVectorOf<EppIpAddress>* getAddresses() const { return &addresses_; }
  ValueVectorOf<EppIpAddress>* getAddresses() { return &addresses_; }
  void addAddress(const EppIpAddress& address) { addresses_.addElement(address); }

  int getEntityType() const override { return TYPE_EppHost; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("host"); }
  using EppEntity::toString;

  /// Reads <host:create> or <host:infData>; never null. The caller deletes the result.
  [[nodiscard]] static EppHost* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
  ValueVectorOf<EppIpAddress> addresses_;
};

}  // namespace epp

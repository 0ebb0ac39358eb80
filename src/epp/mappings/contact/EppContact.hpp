#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/mappings/contact/EppContactDetails.hpp"

namespace epp {

/// A person or organisation as an object of the registry.
class EppContact : public EppObject, public EppContactDetails {
 public:
  static constexpr ObjectNames NAMES{"contact", "id"};

  static constexpr const char* STATUS_CLIENT_DELETE_PROHIBITED = "clientDeleteProhibited";
  static constexpr const char* STATUS_CLIENT_TRANSFER_PROHIBITED = "clientTransferProhibited";
  static constexpr const char* STATUS_CLIENT_UPDATE_PROHIBITED = "clientUpdateProhibited";
  static constexpr const char* STATUS_LINKED = "linked";
  static constexpr const char* STATUS_OK = "ok";
  static constexpr const char* STATUS_PENDING_CREATE = "pendingCreate";
  static constexpr const char* STATUS_PENDING_DELETE = "pendingDelete";
  static constexpr const char* STATUS_PENDING_TRANSFER = "pendingTransfer";
  static constexpr const char* STATUS_PENDING_UPDATE = "pendingUpdate";
  static constexpr const char* STATUS_SERVER_DELETE_PROHIBITED = "serverDeleteProhibited";
  static constexpr const char* STATUS_SERVER_TRANSFER_PROHIBITED = "serverTransferProhibited";
  static constexpr const char* STATUS_SERVER_UPDATE_PROHIBITED = "serverUpdateProhibited";

  explicit EppContact(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppContact; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("contact"); }
  using EppEntity::toString;

  /// Reads <contact:create> or <contact:infData>; never null. The caller deletes the result.
  [[nodiscard]] static EppContact* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

#pragma once

#include "epp/core/command/EppCommandUpdate.hpp"
#include "epp/mappings/host/EppIpAddress.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// Adds and removes addresses and statuses of a host, and renames it.
class EppCommandUpdateHost : public EppCommandUpdate {
 public:
  explicit EppCommandUpdateHost(const DOMString& name = {}, const DOMString& clTRID = {})
      : EppCommandUpdate(clTRID), name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  const ValueVectorOf<EppIpAddress>* getAddAddresses() const { return &addAddresses_; }
  ValueVectorOf<EppIpAddress>* getAddAddresses() { return &addAddresses_; }
  void addAddress(const EppIpAddress& address) { addAddresses_.addElement(address); }

  const ValueVectorOf<EppIpAddress>* getRemAddresses() const { return &remAddresses_; }
  ValueVectorOf<EppIpAddress>* getRemAddresses() { return &remAddresses_; }
  void removeAddress(const EppIpAddress& address) { remAddresses_.addElement(address); }

  const DOMString& getNewName() const { return newName_; }
  void setNewName(const DOMString& newName) { newName_ = newName; }

  int getEntityType() const override { return TYPE_EppCommandUpdateHost; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <host:update>; null without <name>. The caller deletes the result.
  [[nodiscard]] static EppCommandUpdateHost* fromXML(const DOM_Node& node);

  /// Write and read the <addr> children of a block. Only the writer's list may be null.
  static void addressToXML(DOM_Document& doc, DOM_Element block,
                           const ValueVectorOf<EppIpAddress>* list);
  static void addressFromXML(const DOM_Node& block, ValueVectorOf<EppIpAddress>* list);

 private:
  DOMString name_;
  ValueVectorOf<EppIpAddress> addAddresses_;
  ValueVectorOf<EppIpAddress> remAddresses_;
  DOMString newName_;
};

}  // namespace epp

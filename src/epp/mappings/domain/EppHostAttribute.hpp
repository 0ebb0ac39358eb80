#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/mappings/host/EppIpAddress.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// A name server given by its name and addresses, for registries that have no host objects.
class EppHostAttribute : public EppEntity {
 public:
  explicit EppHostAttribute(const DOMString& hostName = {},
                            const ValueVectorOf<EppIpAddress>* hostAddr = nullptr)
      : hostName_(hostName) {
    hostAddr_.assign(hostAddr);
  }
  EppHostAttribute(const DOMString& hostName, const ValueVectorOf<EppIpAddress>& hostAddr)
      : EppHostAttribute(hostName, &hostAddr) {}

  const DOMString& getHostName() const { return hostName_; }
  void setHostName(const DOMString& hostName) { hostName_ = hostName; }

  /// Null until there is an address.
  const ValueVectorOf<EppIpAddress>* getHostAddr() const { return hostAddr_.get(); }
  ValueVectorOf<EppIpAddress>* getHostAddr() { return hostAddr_.get(); }
  void addHostAddr(const EppIpAddress& address) { hostAddr_.ensure().addElement(address); }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("hostAttr"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppHostAttribute* fromXML(const DOM_Node& node);

 private:
  DOMString hostName_;
  Owned<ValueVectorOf<EppIpAddress>> hostAddr_;
};

}  // namespace epp

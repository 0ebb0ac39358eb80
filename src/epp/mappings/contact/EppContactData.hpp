#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/mappings/contact/EppAddress.hpp"

namespace epp {

/// One block of postal information: name, organisation and address.
class EppContactData : public EppEntity {
 public:
  EppContactData() = default;
  EppContactData(const DOMString& name, const DOMString& org, const EppAddress& addr)
      : name_(name), org_(org), addr_(addr) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  const DOMString& getOrg() const { return org_; }
  void setOrg(const DOMString& org) { org_ = org; }

  /// Written unless EppAddress::isNull.
  const EppAddress& getAddr() const { return addr_; }
  EppAddress& getAddr() { return addr_; }
  void setAddr(const EppAddress& addr) { addr_ = addr; }

  /// Has <org> written even when the organisation is unset, which in an update removes it.
  bool getOrgPresent() const { return orgPresent_; }
  void setOrgPresent(bool orgPresent) { orgPresent_ = orgPresent; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("contact-data"); }
  using EppEntity::toString;

  /// Null without a name, an <org> or an <addr>. The caller deletes the result.
  [[nodiscard]] static EppContactData* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
  DOMString org_;
  EppAddress addr_;
  bool orgPresent_ = false;
};

}  // namespace epp

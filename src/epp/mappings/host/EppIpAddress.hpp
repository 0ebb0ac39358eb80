#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// One address of a host. Neither the text nor the family is checked.
class EppIpAddress : public EppEntity {
 public:
  static constexpr const char* TYPE_V4 = "v4";
  static constexpr const char* TYPE_V6 = "v6";

  explicit EppIpAddress(const DOMString& address = {}, const DOMString& type = {})
      : address_(address), type_(type) {}

  const DOMString& getAddress() const { return address_; }
  void setAddress(const DOMString& address) { address_ = address; }

  /// The family. Unset, it isn't written, and a registry then assumes TYPE_V4.
  const DOMString& getType() const { return type_; }
  void setType(const DOMString& type) { type_ = type; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("address"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppIpAddress* fromXML(const DOM_Node& node);

 private:
  DOMString address_;
  DOMString type_;
};

}  // namespace epp

#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// Authorisation information: a password, or the content-free "ext" form.
class EppAuthInfo : public EppEntity {
 public:
  static constexpr const char* TYPE_PW = "pw";
  static constexpr const char* TYPE_EXT = "ext";

  EppAuthInfo() = default;
  EppAuthInfo(const DOMString& type, const DOMString& value, const DOMString& roid = {})
      : type_(type), roid_(roid), value_(value) {}

  /// With any type but the two above, an empty element is written.
  const DOMString& getType() const { return type_; }
  void setType(const DOMString& type) { type_ = type; }

  /// The object that the password belongs to, where that isn't the object of the command.
  const DOMString& getRoid() const { return roid_; }
  void setRoid(const DOMString& roid) { roid_ = roid; }

  const DOMString& getValue() const { return value_; }
  void setValue(const DOMString& value) { value_ = value; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("authInfo"); }
  using EppEntity::toString;

  /// Null without a <pw> or <ext> child. The caller deletes the result.
  [[nodiscard]] static EppAuthInfo* fromXML(const DOM_Node& node);

 private:
  DOMString type_;
  DOMString roid_;
  DOMString value_;
};

}  // namespace epp

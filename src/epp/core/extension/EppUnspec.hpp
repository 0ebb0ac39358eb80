#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// A registry extension that carries one free text.
class EppUnspec : public EppEntity {
 public:
  explicit EppUnspec(const DOMString& value = {}) : value_(value) {}

  const DOMString& getValue() const { return value_; }
  void setValue(const DOMString& value) { value_ = value; }

  int getEntityType() const override { return TYPE_EppExtensionUnspec; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("unspec"); }
  using EppEntity::toString;

  /// Reads <ombrelin:extension>; never null. The caller deletes the result.
  [[nodiscard]] static EppUnspec* fromXML(const DOM_Node& node);

 private:
  DOMString value_;
};

}  // namespace epp

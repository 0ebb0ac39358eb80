#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// A client's request for a new greeting.
class EppHello : public EppEntity {
 public:
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("hello"); }
  using EppEntity::toString;

  /// Takes the <epp> root; null without a <hello>. The caller deletes the result.
  [[nodiscard]] static EppHello* fromXML(const DOM_Node& node);
};

}  // namespace epp

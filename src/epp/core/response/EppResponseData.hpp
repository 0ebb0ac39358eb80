#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// The base of the payloads that a response carries in <resData>. A payload's `toXML` returns that
/// wrapper with its own element, such as <domain:chkData>, inside; its `fromXML` takes the latter.
class EppResponseData : public EppEntity {
 public:
  int getEntityType() const override { return TYPE_EppResponseData; }
  DOMString toString() const override { return toString("resData"); }
  using EppEntity::toString;

  /// Takes <resData> and reads the first child with a known name; null when there is none or it
  /// cannot be read. The caller deletes the result.
  [[nodiscard]] static EppResponseData* fromXML(const DOM_Node& node);
};

}  // namespace epp

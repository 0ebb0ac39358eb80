#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/xri/values/EppXriServiceEndpointRule.hpp"

namespace epp {

/// A rule on the type of service.
class EppXriServiceEndpointType : public EppXriServiceEndpointRule {
 public:
  DOMString toString() const override { return toString("type"); }
  using EppEntity::toString;
};

}  // namespace epp

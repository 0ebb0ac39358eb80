#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/xri/values/EppXriServiceEndpointRule.hpp"

namespace epp {

/// A rule on the path.
class EppXriServiceEndpointPath : public EppXriServiceEndpointRule {
 public:
  DOMString toString() const override { return toString("path"); }
  using EppEntity::toString;
};

}  // namespace epp

#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/xri/values/EppXriServiceEndpointRule.hpp"

namespace epp {

/// A rule on the media type.
class EppXriServiceEndpointMediaType : public EppXriServiceEndpointRule {
 public:
  DOMString toString() const override { return toString("mediaType"); }
  using EppEntity::toString;
};

}  // namespace epp

#pragma once

#include <cstdint>

#include "epp/core/detail/ElementReader.hpp"

namespace epp {

/// The prefix under which the XRI values appear: they are all parts of an authority.
inline constexpr const char* AUTHORITY_PREFIX = "xriAU";

/// The low 16 bits of the element's "priority" attribute; `fallback` when it is absent or empty.
inline std::uint16_t priorityOf(const DOM_Node& element, std::uint16_t fallback) {
  const DOMString priority = attributeOf(element, "priority");
  return priority.empty() ? fallback : toUint16(priority);
}

}  // namespace epp

/*
 * Finds an element's object kind by its name as written, prefix included. With Accept, "domain"
 * alone matches whatever the operation, so the caller's context must supply that.
 */
#include "epp/core/detail/Dispatch.hpp"

#include "epp/xml/DOM.hpp"

namespace epp {

const ObjectKind* kindOf(const DOM_Node& element, std::string_view operation, BarePrefix bare) {
  const ElementName name(element.nameView());
  for (const ObjectKind& kind : objectKinds()) {
    if (name.hasPrefix(kind.prefix) && name.without(kind.prefix) == operation) return &kind;
    if (bare == BarePrefix::Accept && name == kind.prefix) return &kind;
  }
  return nullptr;
}

}  // namespace epp

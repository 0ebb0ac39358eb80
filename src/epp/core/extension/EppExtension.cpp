/*
 * Picks an extension's reader by the full element name, prefix included; an unlisted name gives
 * null.
 */
#include "epp/core/extension/EppExtension.hpp"

#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/detail/ElementReader.hpp"

namespace epp {

EppExtension* EppExtension::fromXML(const DOM_Node& node) {
  const auto read = findReader(extensionClasses(), ElementName(node.nameView()));
  return read ? read(node) : nullptr;
}

}  // namespace epp

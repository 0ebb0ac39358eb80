/*
 * Chooses the payload class for a <resData> element by the names of its children.
 */
#include "epp/core/response/EppResponseData.hpp"

#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/detail/ElementReader.hpp"

namespace epp {

EppResponseData* EppResponseData::fromXML(const DOM_Node& node) {
  for (const auto& child : ElementReader(node)) {
    const auto read = findReader(payloadClasses(), ElementName(child.node.nameView()));
    // The first known name decides, so if its reader returns null, later children aren't tried.
    if (read) return read(child.node);
  }
  return nullptr;
}

}  // namespace epp

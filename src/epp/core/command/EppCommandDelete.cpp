/*
 * Reads a delete operation through the shared dispatch, which here also takes a bare "domain"
 * child.
 */
#include "epp/core/command/EppCommandDelete.hpp"

#include "epp/core/detail/Dispatch.hpp"

namespace epp {

EppCommandDelete* EppCommandDelete::fromXML(const DOM_Node& node) {
  return readObjectCommand(node, "delete", &ObjectKind::remove, BarePrefix::Accept);
}

}  // namespace epp

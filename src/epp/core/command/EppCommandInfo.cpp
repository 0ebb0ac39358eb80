/*
 * Reads an info operation by dispatch; a child named just "domain" counts too.
 */
#include "epp/core/command/EppCommandInfo.hpp"

#include "epp/core/detail/Dispatch.hpp"

namespace epp {

EppCommandInfo* EppCommandInfo::fromXML(const DOM_Node& node) {
  return readObjectCommand(node, "info", &ObjectKind::info, BarePrefix::Accept);
}

}  // namespace epp

/*
 * Reads a renew operation by dispatch; a child must be named like "domain:renew", not just
 * "domain".
 */
#include "epp/core/command/EppCommandRenew.hpp"

#include "epp/core/detail/Dispatch.hpp"

namespace epp {

EppCommandRenew* EppCommandRenew::fromXML(const DOM_Node& node) {
  return readObjectCommand(node, "renew", &ObjectKind::renew, BarePrefix::Refuse);
}

}  // namespace epp

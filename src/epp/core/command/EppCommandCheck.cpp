/*
 * Reads a check through the kind table's check column, refusing the bare prefix that
 * EppCommandCreate accepts.
 */
#include "epp/core/command/EppCommandCheck.hpp"

#include "epp/core/detail/Dispatch.hpp"

namespace epp {

EppCommandCheck* EppCommandCheck::fromXML(const DOM_Node& node) {
  return readObjectCommand(node, "check", &ObjectKind::check, BarePrefix::Refuse);
}

}  // namespace epp

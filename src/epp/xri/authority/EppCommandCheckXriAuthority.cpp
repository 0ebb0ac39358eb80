/*
 * Converts an availability check for authority identifiers to XML and back, leaving both
 * directions to the shared check templates and supplying only the names of the authority object.
 */
#include "epp/xri/authority/EppCommandCheckXriAuthority.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"

namespace epp {

DOM_Element EppCommandCheckXriAuthority::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheck(*this, doc, tag, EppXriAuthority::NAMES);
}

EppCommandCheckXriAuthority* EppCommandCheckXriAuthority::fromXML(const DOM_Node& node) {
  return readCheck<EppCommandCheckXriAuthority>(node, EppXriAuthority::NAMES).release();
}

}  // namespace epp

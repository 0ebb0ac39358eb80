/*
 * Converts the command that checks i-names to and from XML, through the shared check helpers and
 * the element names in EppXriName::NAMES.
 */
#include "epp/xri/name/EppCommandCheckXriName.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppCommandCheckXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheck(*this, doc, tag, EppXriName::NAMES);
}

EppCommandCheckXriName* EppCommandCheckXriName::fromXML(const DOM_Node& node) {
  return readCheck<EppCommandCheckXriName>(node, EppXriName::NAMES).release();
}

}  // namespace epp

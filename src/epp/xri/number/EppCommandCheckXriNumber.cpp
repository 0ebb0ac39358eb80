/*
 * Converts the i-number availability query to and from XML by passing the i-number's element names
 * to the shared check helpers, adding no fields here.
 */
#include "epp/xri/number/EppCommandCheckXriNumber.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/xri/number/EppXriNumber.hpp"

namespace epp {

DOM_Element EppCommandCheckXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheck(*this, doc, tag, EppXriNumber::NAMES);
}

EppCommandCheckXriNumber* EppCommandCheckXriNumber::fromXML(const DOM_Node& node) {
  return readCheck<EppCommandCheckXriNumber>(node, EppXriNumber::NAMES).release();
}

}  // namespace epp

/*
 * Converts the command that deletes an i-number to and from XML, with the i-number as its own
 * field.
 */
#include "epp/xri/number/EppCommandDeleteXriNumber.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/number/EppXriNumber.hpp"

namespace epp {

DOM_Element EppCommandDeleteXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppXriNumber::NAMES, inumber_));
}

EppCommandDeleteXriNumber* EppCommandDeleteXriNumber::fromXML(const DOM_Node& node) {
  // Pick::First governs the choice of inumber here, whereas the info and update commands use
  // Pick::LastUsable.
  return readIdentified<EppCommandDeleteXriNumber>(node, EppXriNumber::NAMES, Pick::First)
      .entity.release();
}

}  // namespace epp

/*
 * Converts the command that queries an i-number to and from XML, with the i-number as its own
 * field.
 */
#include "epp/xri/number/EppCommandInfoXriNumber.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/number/EppXriNumber.hpp"

namespace epp {

DOM_Element EppCommandInfoXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppXriNumber::NAMES, inumber_));
}

EppCommandInfoXriNumber* EppCommandInfoXriNumber::fromXML(const DOM_Node& node) {
  // Pick::LastUsable makes this stricter than the delete command: an inumber without text gives
  // null here.
  return readIdentified<EppCommandInfoXriNumber>(node, EppXriNumber::NAMES, Pick::LastUsable)
      .entity.release();
}

}  // namespace epp

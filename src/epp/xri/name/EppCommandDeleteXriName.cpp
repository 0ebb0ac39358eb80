/*
 * Converts the delete command for an i-name to and from XML. The writer puts the name in the
 * command's element before toXMLCommon completes it; the reader uses Pick::First.
 */
#include "epp/xri/name/EppCommandDeleteXriName.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppCommandDeleteXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppXriName::NAMES, iname_));
}

EppCommandDeleteXriName* EppCommandDeleteXriName::fromXML(const DOM_Node& node) {
  return readIdentified<EppCommandDeleteXriName>(node, EppXriName::NAMES, Pick::First)
      .entity.release();
}

}  // namespace epp

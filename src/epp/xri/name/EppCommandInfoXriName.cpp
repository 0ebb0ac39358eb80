/*
 * Converts the info command for an i-name to and from XML. The object element with the name is
 * built first and given to toXMLCommon; reading goes through readIdentified.
 */
#include "epp/xri/name/EppCommandInfoXriName.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppCommandInfoXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppXriName::NAMES, iname_));
}

EppCommandInfoXriName* EppCommandInfoXriName::fromXML(const DOM_Node& node) {
  return readIdentified<EppCommandInfoXriName>(node, EppXriName::NAMES, Pick::LastUsable)
      .entity.release();
}

}  // namespace epp

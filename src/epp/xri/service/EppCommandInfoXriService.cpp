/*
 * Converts the command that queries an i-service to and from XML, with the id as its own field.
 */
#include "epp/xri/service/EppCommandInfoXriService.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {

DOM_Element EppCommandInfoXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppXriService::NAMES, id_));
}

EppCommandInfoXriService* EppCommandInfoXriService::fromXML(const DOM_Node& node) {
  // Pick::LastUsable makes this stricter than the delete command: an id without text gives null
  // here.
  return readIdentified<EppCommandInfoXriService>(node, EppXriService::NAMES, Pick::LastUsable)
      .entity.release();
}

}  // namespace epp

/*
 * Converts the command that deletes an i-service to and from XML, with the id as its own field.
 */
#include "epp/xri/service/EppCommandDeleteXriService.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {

DOM_Element EppCommandDeleteXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppXriService::NAMES, id_));
}

EppCommandDeleteXriService* EppCommandDeleteXriService::fromXML(const DOM_Node& node) {
  // Pick::First governs the choice of id here, whereas the info and update commands use
  // Pick::LastUsable.
  return readIdentified<EppCommandDeleteXriService>(node, EppXriService::NAMES, Pick::First)
      .entity.release();
}

}  // namespace epp

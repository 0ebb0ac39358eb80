/*
 * Writes the domain name as an object element and hands it to toXMLCommon for the parts common to
 * commands. Reading needs nothing beyond the identifier, so only the entity is kept.
 */
#include "epp/mappings/domain/EppCommandDeleteDomain.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppCommandDeleteDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppDomain::NAMES, name_));
}

EppCommandDeleteDomain* EppCommandDeleteDomain::fromXML(const DOM_Node& node) {
  return readIdentified<EppCommandDeleteDomain>(node, EppDomain::NAMES, Pick::First)
      .entity.release();
}

}  // namespace epp

#include "epp/mappings/contact/EppCommandDeleteContact.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

DOM_Element EppCommandDeleteContact::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppContact::NAMES, id_));
}

EppCommandDeleteContact* EppCommandDeleteContact::fromXML(const DOM_Node& node) {
  return readIdentified<EppCommandDeleteContact>(node, EppContact::NAMES, Pick::First)
      .entity.release();
}

}  // namespace epp

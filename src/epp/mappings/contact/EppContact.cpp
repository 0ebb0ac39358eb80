#include "epp/mappings/contact/EppContact.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

DOM_Element EppContact::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter contact = objectElement(doc, tag, NAMES, id_);
  contact.text("roid", getRoid()).each("status", getStatus());
  detailsToXML(doc, contact);
  toXMLCommon(doc, contact);
  return contact.entity("disclose", getDisclose());
}

EppContact* EppContact::fromXML(const DOM_Node& node) {
  const ElementReader children(node, NAMES.prefix);
  auto contact = std::make_unique<EppContact>(children.text("id"));
  contact->detailsFromXML(node, EmptyPostalInfo::Clears);
  readCommonFields(*contact, children, Pick::Last);
  return contact.release();
}

}  // namespace epp

#include "epp/mappings/host/EppCommandDeleteHost.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/host/EppHost.hpp"

namespace epp {

DOM_Element EppCommandDeleteHost::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppHost::NAMES, name_));
}

EppCommandDeleteHost* EppCommandDeleteHost::fromXML(const DOM_Node& node) {
  return readIdentified<EppCommandDeleteHost>(node, EppHost::NAMES, Pick::First).entity.release();
}

}  // namespace epp

#include "epp/mappings/host/EppCommandInfoHost.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/host/EppHost.hpp"

namespace epp {

DOM_Element EppCommandInfoHost::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, objectElement(doc, tag, EppHost::NAMES, name_));
}

EppCommandInfoHost* EppCommandInfoHost::fromXML(const DOM_Node& node) {
  return readIdentified<EppCommandInfoHost>(node, EppHost::NAMES, Pick::First).entity.release();
}

}  // namespace epp

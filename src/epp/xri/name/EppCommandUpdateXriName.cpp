/*
 * Converts the update command for an i-name to and from XML. Writing starts with the name, lets
 * writeStatusBlocks add the status changes and ends in toXMLCommon; reading relies on readUpdate.
 */
#include "epp/xri/name/EppCommandUpdateXriName.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppCommandUpdateXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(
      doc, tag, writeStatusBlocks(*this, doc, objectElement(doc, tag, EppXriName::NAMES, iname_)));
}

EppCommandUpdateXriName* EppCommandUpdateXriName::fromXML(const DOM_Node& node) {
  return readUpdate<EppCommandUpdateXriName>(node, EppXriName::NAMES, Pick::LastUsable)
      .entity.release();
}

}  // namespace epp

/*
 * Converts an i-service update to and from XML. Unlike the i-number update, it carries status
 * changes but no chg block.
 */
#include "epp/xri/service/EppCommandUpdateXriService.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {

DOM_Element EppCommandUpdateXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(
      doc, tag, writeStatusBlocks(*this, doc, objectElement(doc, tag, EppXriService::NAMES, id_)));
}

EppCommandUpdateXriService* EppCommandUpdateXriService::fromXML(const DOM_Node& node) {
  // Taking just the entity suffices, since nothing is left to read after the id and statuses.
  return readUpdate<EppCommandUpdateXriService>(node, EppXriService::NAMES, Pick::LastUsable)
      .entity.release();
}

}  // namespace epp

/*
 * Converts the command that renews an i-service to and from XML through the shared renewal
 * helpers.
 */
#include "epp/xri/service/EppCommandRenewXriService.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {

DOM_Element EppCommandRenewXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  // The calls nest from the inside out: the id element, then the renewal data, then the common
  // command parts.
  return toXMLCommon(doc, tag,
                     writeRenewal(*this, objectElement(doc, tag, EppXriService::NAMES, id_)));
}

EppCommandRenewXriService* EppCommandRenewXriService::fromXML(const DOM_Node& node) {
  return readRenew<EppCommandRenewXriService>(node, EppXriService::NAMES).release();
}

}  // namespace epp

/*
 * Converts the command that renews an i-number to and from XML through the shared renewal helpers.
 */
#include "epp/xri/number/EppCommandRenewXriNumber.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/number/EppXriNumber.hpp"

namespace epp {

DOM_Element EppCommandRenewXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  // The calls nest from the inside out: the i-number element, then the renewal data, then the
  // common command parts.
  return toXMLCommon(doc, tag,
                     writeRenewal(*this, objectElement(doc, tag, EppXriNumber::NAMES, inumber_)));
}

EppCommandRenewXriNumber* EppCommandRenewXriNumber::fromXML(const DOM_Node& node) {
  return readRenew<EppCommandRenewXriNumber>(node, EppXriNumber::NAMES).release();
}

}  // namespace epp

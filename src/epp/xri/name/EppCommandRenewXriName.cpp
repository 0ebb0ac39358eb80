/*
 * Converts the renew command for an i-name to and from XML. The calls nest from inside out: the
 * name element, then the renewal fields, then the common command parts.
 */
#include "epp/xri/name/EppCommandRenewXriName.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppCommandRenewXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag,
                     writeRenewal(*this, objectElement(doc, tag, EppXriName::NAMES, iname_)));
}

EppCommandRenewXriName* EppCommandRenewXriName::fromXML(const DOM_Node& node) {
  return readRenew<EppCommandRenewXriName>(node, EppXriName::NAMES).release();
}

}  // namespace epp

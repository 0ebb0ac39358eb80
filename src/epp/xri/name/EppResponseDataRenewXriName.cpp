/*
 * Converts the result of an i-name renewal to and from XML by giving the shared renewal helpers
 * the i-name's element names and value.
 */
#include "epp/xri/name/EppResponseDataRenewXriName.hpp"

#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppResponseDataRenewXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  // The inner element is named renData whatever tag says; tag goes only to writeRenewResult.
  return writeRenewResult(*this, doc, tag,
                          objectElement(doc, "renData", EppXriName::NAMES, iname_));
}

EppResponseDataRenewXriName* EppResponseDataRenewXriName::fromXML(const DOM_Node& node) {
  return readRenewResult<EppResponseDataRenewXriName>(node, EppXriName::NAMES).release();
}

}  // namespace epp

/*
 * Converts the result of an i-number renewal to and from XML by giving the shared renewal helpers
 * the i-number's element names and value.
 */
#include "epp/xri/number/EppResponseDataRenewXriNumber.hpp"

#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/number/EppXriNumber.hpp"

namespace epp {

DOM_Element EppResponseDataRenewXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  // The inner element is named renData whatever tag says; tag goes only to writeRenewResult.
  return writeRenewResult(*this, doc, tag,
                          objectElement(doc, "renData", EppXriNumber::NAMES, inumber_));
}

EppResponseDataRenewXriNumber* EppResponseDataRenewXriNumber::fromXML(const DOM_Node& node) {
  return readRenewResult<EppResponseDataRenewXriNumber>(node, EppXriNumber::NAMES).release();
}

}  // namespace epp

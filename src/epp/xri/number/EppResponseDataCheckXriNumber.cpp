/*
 * Converts the answer to an i-number availability query to and from XML through the shared
 * check-result helpers, which get the i-number's element names from here.
 */
#include "epp/xri/number/EppResponseDataCheckXriNumber.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/number/EppXriNumber.hpp"

namespace epp {

DOM_Element EppResponseDataCheckXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheckResult(*this, doc, tag, EppXriNumber::NAMES);
}

EppResponseDataCheckXriNumber* EppResponseDataCheckXriNumber::fromXML(const DOM_Node& node) {
  return readCheckResult<EppResponseDataCheckXriNumber>(node, EppXriNumber::NAMES).release();
}

}  // namespace epp

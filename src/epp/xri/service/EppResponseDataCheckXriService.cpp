/*
 * Converts the answer to an i-service availability query to and from XML through the shared
 * check-result helpers, which get the i-service's element names from here.
 */
#include "epp/xri/service/EppResponseDataCheckXriService.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {

DOM_Element EppResponseDataCheckXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheckResult(*this, doc, tag, EppXriService::NAMES);
}

EppResponseDataCheckXriService* EppResponseDataCheckXriService::fromXML(const DOM_Node& node) {
  return readCheckResult<EppResponseDataCheckXriService>(node, EppXriService::NAMES).release();
}

}  // namespace epp

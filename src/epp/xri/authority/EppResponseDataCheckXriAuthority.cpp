/*
 * Turns the availability results for XRI authorities into XML and back. Both directions go to the
 * shared check-result helpers, which receive EppXriAuthority::NAMES to select the authority's
 * element names.
 */
#include "epp/xri/authority/EppResponseDataCheckXriAuthority.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"

namespace epp {

DOM_Element EppResponseDataCheckXriAuthority::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheckResult(*this, doc, tag, EppXriAuthority::NAMES);
}

EppResponseDataCheckXriAuthority* EppResponseDataCheckXriAuthority::fromXML(const DOM_Node& node) {
  return readCheckResult<EppResponseDataCheckXriAuthority>(node, EppXriAuthority::NAMES).release();
}

}  // namespace epp

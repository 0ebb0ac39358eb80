/*
 * Converts the availability results for i-names to and from XML. The shared check-result helpers
 * do the work in both directions, using the names in EppXriName::NAMES.
 */
#include "epp/xri/name/EppResponseDataCheckXriName.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppResponseDataCheckXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheckResult(*this, doc, tag, EppXriName::NAMES);
}

EppResponseDataCheckXriName* EppResponseDataCheckXriName::fromXML(const DOM_Node& node) {
  return readCheckResult<EppResponseDataCheckXriName>(node, EppXriName::NAMES).release();
}

}  // namespace epp

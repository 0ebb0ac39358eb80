/*
 * Ties the shared form of check results to contacts: writer and reader both pass
 * EppContact::NAMES, so the two sides agree on the names they use.
 */
#include "epp/mappings/contact/EppResponseDataCheckContact.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

DOM_Element EppResponseDataCheckContact::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheckResult(*this, doc, tag, EppContact::NAMES);
}

EppResponseDataCheckContact* EppResponseDataCheckContact::fromXML(const DOM_Node& node) {
  return readCheckResult<EppResponseDataCheckContact>(node, EppContact::NAMES).release();
}

}  // namespace epp

/*
 * Builds the pending notice in two steps, pendingElement with the identifier and then
 * writePending. Reading keeps only the entity of the result, and releasing an empty owner gives
 * null.
 */
#include "epp/mappings/contact/EppResponseDataPendingContact.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

DOM_Element EppResponseDataPendingContact::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writePending(*this, doc, tag, pendingElement(*this, doc, EppContact::NAMES, id_));
}

EppResponseDataPendingContact* EppResponseDataPendingContact::fromXML(const DOM_Node& node) {
  return readPending<EppResponseDataPendingContact>(node, EppContact::NAMES).entity.release();
}

}  // namespace epp

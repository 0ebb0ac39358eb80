/*
 * Converts the notice about a finished pending action on an i-number to and from XML.
 */
#include "epp/xri/number/EppResponseDataPendingXriNumber.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/number/EppXriNumber.hpp"

namespace epp {

DOM_Element EppResponseDataPendingXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writePending(*this, doc, tag, pendingElement(*this, doc, EppXriNumber::NAMES, inumber_));
}

EppResponseDataPendingXriNumber* EppResponseDataPendingXriNumber::fromXML(const DOM_Node& node) {
  // Only the entity part of the helper's result is kept, as this class has no further fields to
  // read.
  return readPending<EppResponseDataPendingXriNumber>(node, EppXriNumber::NAMES).entity.release();
}

}  // namespace epp

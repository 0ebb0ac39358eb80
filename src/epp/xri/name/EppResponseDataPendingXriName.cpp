/*
 * Converts the notice about a pending action on an i-name to and from XML. pendingElement builds
 * the inner element with the name, and writePending completes it.
 */
#include "epp/xri/name/EppResponseDataPendingXriName.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppResponseDataPendingXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writePending(*this, doc, tag, pendingElement(*this, doc, EppXriName::NAMES, iname_));
}

EppResponseDataPendingXriName* EppResponseDataPendingXriName::fromXML(const DOM_Node& node) {
  return readPending<EppResponseDataPendingXriName>(node, EppXriName::NAMES).entity.release();
}

}  // namespace epp

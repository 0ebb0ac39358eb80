/*
 * Converts the notice about a pending action on an XRI authority to and from XML. Writing takes
 * two steps: pendingElement builds the inner element around the identifier, then writePending
 * completes it under the caller's tag.
 */
#include "epp/xri/authority/EppResponseDataPendingXriAuthority.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"

namespace epp {

DOM_Element EppResponseDataPendingXriAuthority::toXML(DOM_Document& doc,
                                                      const DOMString& tag) const {
  return writePending(*this, doc, tag, pendingElement(*this, doc, EppXriAuthority::NAMES, authId_));
}

EppResponseDataPendingXriAuthority* EppResponseDataPendingXriAuthority::fromXML(
    const DOM_Node& node) {
  return readPending<EppResponseDataPendingXriAuthority>(node, EppXriAuthority::NAMES)
      .entity.release();
}

}  // namespace epp

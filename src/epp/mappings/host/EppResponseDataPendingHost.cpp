#include "epp/mappings/host/EppResponseDataPendingHost.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/host/EppHost.hpp"

namespace epp {

DOM_Element EppResponseDataPendingHost::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writePending(*this, doc, tag, pendingElement(*this, doc, EppHost::NAMES, name_));
}

EppResponseDataPendingHost* EppResponseDataPendingHost::fromXML(const DOM_Node& node) {
  return readPending<EppResponseDataPendingHost>(node, EppHost::NAMES).entity.release();
}

}  // namespace epp

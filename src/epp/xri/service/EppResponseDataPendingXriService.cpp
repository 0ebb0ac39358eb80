#include "epp/xri/service/EppResponseDataPendingXriService.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {

DOM_Element EppResponseDataPendingXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writePending(*this, doc, tag, pendingElement(*this, doc, EppXriService::NAMES, id_));
}

EppResponseDataPendingXriService* EppResponseDataPendingXriService::fromXML(const DOM_Node& node) {
  return readPending<EppResponseDataPendingXriService>(node, EppXriService::NAMES).entity.release();
}

}  // namespace epp

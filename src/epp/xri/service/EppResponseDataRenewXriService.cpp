#include "epp/xri/service/EppResponseDataRenewXriService.hpp"

#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {

DOM_Element EppResponseDataRenewXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeRenewResult(*this, doc, tag,
                          objectElement(doc, "renData", EppXriService::NAMES, id_));
}

EppResponseDataRenewXriService* EppResponseDataRenewXriService::fromXML(const DOM_Node& node) {
  return readRenewResult<EppResponseDataRenewXriService>(node, EppXriService::NAMES).release();
}

}  // namespace epp

#include "epp/mappings/domain/EppResponseDataPendingDomain.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppResponseDataPendingDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writePending(*this, doc, tag, pendingElement(*this, doc, EppDomain::NAMES, name_));
}

EppResponseDataPendingDomain* EppResponseDataPendingDomain::fromXML(const DOM_Node& node) {
  return readPending<EppResponseDataPendingDomain>(node, EppDomain::NAMES).entity.release();
}

}  // namespace epp

#include "epp/mappings/domain/EppResponseDataRenewDomain.hpp"

#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppResponseDataRenewDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeRenewResult(*this, doc, tag, objectElement(doc, "renData", EppDomain::NAMES, name_));
}

EppResponseDataRenewDomain* EppResponseDataRenewDomain::fromXML(const DOM_Node& node) {
  return readRenewResult<EppResponseDataRenewDomain>(node, EppDomain::NAMES).release();
}

}  // namespace epp

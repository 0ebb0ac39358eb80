#include "epp/mappings/domain/EppResponseDataCheckDomain.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppResponseDataCheckDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheckResult(*this, doc, tag, EppDomain::NAMES);
}

EppResponseDataCheckDomain* EppResponseDataCheckDomain::fromXML(const DOM_Node& node) {
  return readCheckResult<EppResponseDataCheckDomain>(node, EppDomain::NAMES).release();
}

}  // namespace epp

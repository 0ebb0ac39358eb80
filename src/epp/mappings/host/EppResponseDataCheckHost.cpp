#include "epp/mappings/host/EppResponseDataCheckHost.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/host/EppHost.hpp"

namespace epp {

DOM_Element EppResponseDataCheckHost::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheckResult(*this, doc, tag, EppHost::NAMES);
}

EppResponseDataCheckHost* EppResponseDataCheckHost::fromXML(const DOM_Node& node) {
  return readCheckResult<EppResponseDataCheckHost>(node, EppHost::NAMES).release();
}

}  // namespace epp

/*
 * Converts the result of a renewal to and from its renData element; the shared helpers handle the
 * common fields, and the service is read in a second pass.
 */
#include "epp/mappings/svcsub/EppResponseDataRenewSvcsub.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"
#include "epp/mappings/svcsub/detail/SvcsubForms.hpp"

namespace epp {

DOM_Element EppResponseDataRenewSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  // The element arrives with the identifier and the service already in it, so writeRenewResult
  // adds to these.
  return writeRenewResult(*this, doc, tag, subscriptionElement(*this, doc, "renData"));
}

EppResponseDataRenewSvcsub* EppResponseDataRenewSvcsub::fromXML(const DOM_Node& node) {
  auto result = readRenewResult<EppResponseDataRenewSvcsub>(node, EppSvcsub::NAMES);
  result->service_ = ElementReader(node, EppSvcsub::NAMES.prefix).text("service");
  return result.release();
}

}  // namespace epp

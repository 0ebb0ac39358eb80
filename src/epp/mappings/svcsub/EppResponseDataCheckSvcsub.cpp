/*
 * Converts the result of a subscription check to and from its chkData element; the shared check
 * helpers handle the checked identifiers, and this class adds the service.
 */
#include "epp/mappings/svcsub/EppResponseDataCheckSvcsub.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"

namespace epp {

DOM_Element EppResponseDataCheckSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter result(doc, EppSvcsub::NAMES.prefix, "chkData");
  // The service goes in before toXMLCommon runs, so it stands ahead of whatever that call appends.
  toXMLCommon(doc, result.text("service", service_), EppSvcsub::NAMES.identifier);
  return wrapPayload(doc, tag, result);
}

EppResponseDataCheckSvcsub* EppResponseDataCheckSvcsub::fromXML(const DOM_Node& node) {
  auto result = readCheckResult<EppResponseDataCheckSvcsub>(node, EppSvcsub::NAMES);
  result->service_ =
      ElementReader(node, EppSvcsub::NAMES.prefix).text("service", Pick::FirstUsable);
  return result.release();
}

}  // namespace epp

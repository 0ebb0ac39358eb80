/*
 * Converts the state of a transfer to and from its trnData element, with the shared transfer
 * helpers around the service that this class adds.
 */
#include "epp/mappings/svcsub/EppResponseDataTransferSvcsub.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"
#include "epp/mappings/svcsub/detail/SvcsubForms.hpp"

namespace epp {

DOM_Element EppResponseDataTransferSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeTransferState(*this, doc, tag, subscriptionElement(*this, doc, "trnData"));
}

EppResponseDataTransferSvcsub* EppResponseDataTransferSvcsub::fromXML(const DOM_Node& node) {
  auto [state, all, rest] =
      readTransferState<EppResponseDataTransferSvcsub>(node, EppSvcsub::NAMES, Pick::First);
  // Without an identifier there is no state to fill, so the service is skipped and the caller gets
  // null.
  if (state) state->service_ = rest.text("service");
  return state.release();
}

}  // namespace epp

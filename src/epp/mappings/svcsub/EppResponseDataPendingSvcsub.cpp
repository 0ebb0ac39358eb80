/*
 * Converts the notice to and from its panData element; the shared pending helpers do the common
 * part, and only the service is handled here.
 */
#include "epp/mappings/svcsub/EppResponseDataPendingSvcsub.hpp"

#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"

namespace epp {

DOM_Element EppResponseDataPendingSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writePending(*this, doc, tag,
                      pendingElement(*this, doc, EppSvcsub::NAMES, id_).text("service", service_));
}

EppResponseDataPendingSvcsub* EppResponseDataPendingSvcsub::fromXML(const DOM_Node& node) {
  auto [notice, all, rest] = readPending<EppResponseDataPendingSvcsub>(node, EppSvcsub::NAMES);
  // The notice is null when the element has no identifier, and release then passes that null on.
  if (notice) notice->service_ = rest.text("service");
  return notice.release();
}

}  // namespace epp

/*
 * Converts the result of a creation to and from its creData element, reading the same children
 * twice: once through the shared helper and once for the service and the expiry date.
 */
#include "epp/mappings/svcsub/EppResponseDataCreateSvcsub.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"

namespace epp {

DOM_Element EppResponseDataCreateSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter result = objectElement(doc, "creData", EppSvcsub::NAMES, id_);
  result.text("service", service_).date("crDate", getCrDate()).date("exDate", exDate_);
  return wrapPayload(doc, tag, result);
}

EppResponseDataCreateSvcsub* EppResponseDataCreateSvcsub::fromXML(const DOM_Node& node) {
  const ElementReader children(node, EppSvcsub::NAMES.prefix);
  auto result =
      readCreateResult<EppResponseDataCreateSvcsub>(children, EppSvcsub::NAMES, Pick::Last);
  result->service_ = children.text("service", Pick::Last);
  result->exDate_ = children.date("exDate", Pick::Last);
  // Zero means that no date was read, so this check has to follow readCreateResult. The expiry
  // date gets no such substitute.
  if (result->getCrDate() == 0) result->setCrDate(std::time(nullptr));
  return result.release();
}

}  // namespace epp

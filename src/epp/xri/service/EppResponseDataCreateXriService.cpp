/*
 * Converts the result of creating an i-service to and from XML, adding the type, URIs and expiry
 * date to what the shared creation helpers cover.
 */
#include "epp/xri/service/EppResponseDataCreateXriService.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {

DOM_Element EppResponseDataCreateXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter result = objectElement(doc, "creData", EppXriService::NAMES, id_);
  result.text("type", type_)
      .each("uri", getUris())
      .date("crDate", getCrDate())
      .date("exDate", exDate_);
  return wrapPayload(doc, tag, result);
}

EppResponseDataCreateXriService* EppResponseDataCreateXriService::fromXML(const DOM_Node& node) {
  const ElementReader children(node, EppXriService::NAMES.prefix);
  // The lines below dereference result without a test, so this helper has to yield an object even
  // when the id is missing.
  auto result = readCreateResult<EppResponseDataCreateXriService>(children, EppXriService::NAMES,
                                                                  Pick::LastUsable);
  result->type_ = children.text("type", Pick::LastUsable);
  // Fills the list in place and skips empty elements: two uri elements with text and one without
  // give two entries.
  children.texts("uri", result->uris_, EmptyText::Skip);
  result->exDate_ = children.date("exDate", Pick::LastUsable);
  return result.release();
}

}  // namespace epp

/*
 * Converts the result of creating an i-number to and from XML, adding the refId and expiry date to
 * what the shared creation helpers cover.
 */
#include "epp/xri/number/EppResponseDataCreateXriNumber.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/number/EppXriNumber.hpp"

namespace epp {

DOM_Element EppResponseDataCreateXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  // The payload element is named creData regardless of tag, which is used only by wrapPayload.
  ElementWriter result = objectElement(doc, "creData", EppXriNumber::NAMES, inumber_);
  result.text("refId", refId_).date("crDate", getCrDate()).date("exDate", exDate_);
  return wrapPayload(doc, tag, result);
}

EppResponseDataCreateXriNumber* EppResponseDataCreateXriNumber::fromXML(const DOM_Node& node) {
  const ElementReader children(node, EppXriNumber::NAMES.prefix);
  // The lines below dereference result without a test, so this helper has to yield an object even
  // when the inumber is missing.
  auto result = readCreateResult<EppResponseDataCreateXriNumber>(children, EppXriNumber::NAMES,
                                                                 Pick::LastUsable);
  result->refId_ = children.text("refId", Pick::LastUsable);
  result->exDate_ = children.date("exDate", Pick::LastUsable);
  return result.release();
}

}  // namespace epp

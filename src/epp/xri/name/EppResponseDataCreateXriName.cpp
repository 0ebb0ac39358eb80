/*
 * Writes and reads the result of creating an i-name. It carries an expiry date besides the
 * creation date, so reading takes a second step after the shared helper.
 */
#include "epp/xri/name/EppResponseDataCreateXriName.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppResponseDataCreateXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter result = objectElement(doc, "creData", EppXriName::NAMES, iname_);
  result.date("crDate", getCrDate()).date("exDate", exDate_);
  return wrapPayload(doc, tag, result);
}

EppResponseDataCreateXriName* EppResponseDataCreateXriName::fromXML(const DOM_Node& node) {
  const ElementReader children(node, EppXriName::NAMES.prefix);
  auto result =
      readCreateResult<EppResponseDataCreateXriName>(children, EppXriName::NAMES, Pick::LastUsable);
  // The expiry date belongs to this class, not the base, so it is read here from the same
  // children.
  result->exDate_ = children.date("exDate", Pick::LastUsable);
  return result.release();
}

}  // namespace epp

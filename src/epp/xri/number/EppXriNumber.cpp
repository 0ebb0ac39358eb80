/*
 * Writes an i-number in a creation or an information shape, chosen by the tag, and reads both
 * through one path.
 */
#include "epp/xri/number/EppXriNumber.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

DOM_Element EppXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter number = objectElement(doc, tag, NAMES, inumber_);
  // In this form refId directly follows the inumber; in the other it comes after the roid and
  // statuses.
  if (tag == "create") return finishCreateForm(number.text("refId", refId_));
  number.text("roid", getRoid()).each("status", getStatus()).text("refId", refId_);
  return finishInfoForm(doc, number);
}

EppXriNumber* EppXriNumber::fromXML(const DOM_Node& node) {
  const ElementReader children(node, NAMES.prefix);
  auto number = std::make_unique<EppXriNumber>(children.text("inumber"));
  // refId belongs to this class, so the inherited readFields does not fill it.
  number->refId_ = children.text("refId");
  number->readFields(children, NAMES.prefix);
  return number.release();
}

}  // namespace epp

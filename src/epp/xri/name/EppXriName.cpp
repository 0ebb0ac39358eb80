/*
 * Writes an i-name in one of two shapes chosen by the tag, and reads both back through a single
 * path.
 */
#include "epp/xri/name/EppXriName.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

DOM_Element EppXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter name = objectElement(doc, tag, NAMES, iname_);
  // Only "create" takes this short form; another tag, such as "infData", also gets the roid and
  // statuses below.
  if (tag == "create") return finishCreateForm(name);
  return finishInfoForm(doc, name.text("roid", getRoid()).each("status", getStatus()));
}

EppXriName* EppXriName::fromXML(const DOM_Node& node) {
  const ElementReader children(node, NAMES.prefix);
  auto name = std::make_unique<EppXriName>(children.text("iname"));
  name->readFields(children, NAMES.prefix);
  return name.release();
}

}  // namespace epp

/*
 * Stores a domain's contact as an element with the identifier as text and the role as its type
 * attribute, and picks identifiers by role from a list.
 */
#include "epp/mappings/domain/EppContactType.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

// With admin A, tech B and admin C in the list, type admin selects A and C. The caller owns the
// returned list.
ValueVectorOf<DOMString>* EppContactType::getContactId(const ValueVectorOf<EppContactType>* list,
                                                       const DOMString& type) {
  return valuesWhere(list, &EppContactType::getType, type, &EppContactType::getId).release();
}

DOM_Element EppContactType::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).attribute("type", type_).content(id_);
}

EppContactType* EppContactType::fromXML(const DOM_Node& node) {
  return new EppContactType(EppUtil::getText(node), attributeOf(node, "type"));
}

}  // namespace epp

/*
 * Holds the parts of check, renew and update commands that don't depend on the object's kind; the
 * caller supplies the names or the element to fill.
 */
#include "epp/core/command/detail/CommandForms.hpp"

#include "epp/core/EppUtil.hpp"

namespace epp {

DOM_Element writeCheck(const EppCommandCheck& command, DOM_Document& doc, const DOMString& tag,
                       const ObjectNames& names) {
  ElementWriter check(doc, names.prefix, tag);
  return command.toXMLCommon(doc, tag, check.each(names.identifier, command.get()));
}

// An identifier counts only if both its attribute and its text are filled. With values "a" on one
// with text, then "b" on one without, the result is "a".
DOMString identifierAttribute(const ElementReader& children, const ObjectNames& names,
                              const Attribute& fallback) {
  DOMString last = fallback.value;
  for (const DOM_Node& identifier : children.named(names.identifier)) {
    const DOMString value = attributeOf(identifier, fallback.name);
    if (!value.empty() && !EppUtil::getText(identifier).empty()) last = value;
  }
  return last;
}

ElementWriter writeRenewal(const EppCommandRenew& command, ElementWriter element) {
  return element.date("curExpDate", command.getCurExpDate(), true)
      .entity("period", command.getPeriod());
}

// Each block is built detached and joined only if it got a status, so an empty list leaves no
// empty block behind.
ElementWriter writeStatusBlocks(const EppCommandUpdate& command, DOM_Document& doc,
                                ElementWriter element) {
  return element
      .appendUnlessEmpty(ElementWriter(doc, "add").each("status", command.getStatusAdded()))
      .appendUnlessEmpty(ElementWriter(doc, "rem").each("status", command.getStatusRemoved()));
}

}  // namespace epp

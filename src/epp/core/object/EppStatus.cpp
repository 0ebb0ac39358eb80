/*
 * Converts a status to an element and back, with the value in the attribute "s" and the message as
 * text.
 */
#include "epp/core/object/EppStatus.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppStatus::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag)
      .attribute("lang", lang_)
      .attribute("s", s_.isNull() ? "ok" : s_)
      .content(message_);
}

EppStatus* EppStatus::fromXML(const DOM_Node& node) {
  const DOMString s = attributeOf(node, "s");
  // An empty value becomes "ok" here, whereas toXML replaces only a null one.
  return new EppStatus(s.empty() ? "ok" : s, EppUtil::getText(node),
                       optionalAttribute(node, "lang"));
}

}  // namespace epp

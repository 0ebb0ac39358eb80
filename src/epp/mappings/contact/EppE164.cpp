/*
 * Keeps the number as the text of the element and the extension in its x attribute, so the two are
 * never joined or split.
 */
#include "epp/mappings/contact/EppE164.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppE164::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).attribute("x", unlessEmpty(extension_)).content(number_);
}

EppE164* EppE164::fromXML(const DOM_Node& node) {
  return new EppE164(EppUtil::getText(node), optionalAttribute(node, "x"));
}

}  // namespace epp

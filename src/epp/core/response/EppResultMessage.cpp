#include "epp/core/response/EppResultMessage.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppResultMessage::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).attribute("lang", unlessEmpty(lang_)).content(text_);
}

EppResultMessage* EppResultMessage::fromXML(const DOM_Node& node) {
  return new EppResultMessage(EppUtil::getText(node), optionalAttribute(node, "lang"));
}

}  // namespace epp

#include "epp/xri/values/EppXriNumberAttribute.hpp"

#include <string>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/xri/values/detail/XriValues.hpp"

namespace epp {

DOM_Element EppXriNumberAttribute::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).attribute("priority", std::to_string(priority_)).content(inumber_);
}

EppXriNumberAttribute* EppXriNumberAttribute::fromXML(const DOM_Node& node) {
  return new EppXriNumberAttribute(EppUtil::getText(node), priorityOf(node, DEFAULT_PRIORITY));
}

}  // namespace epp

#include "epp/xri/values/EppXriRef.hpp"

#include <string>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/xri/values/detail/XriValues.hpp"

namespace epp {

DOM_Element EppXriRef::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).attribute("priority", std::to_string(priority_)).content(ref_);
}

EppXriRef* EppXriRef::fromXML(const DOM_Node& node) {
  return new EppXriRef(EppUtil::getText(node), priorityOf(node, DEFAULT_PRIORITY));
}

}  // namespace epp

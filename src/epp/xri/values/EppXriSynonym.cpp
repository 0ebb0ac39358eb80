#include "epp/xri/values/EppXriSynonym.hpp"

#include <algorithm>
#include <string>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppXriSynonym::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter synonym(doc, tag);
  if (priority_ >= 0) synonym.attribute("priority", std::to_string(priority_));
  return synonym.content(synonym_);
}

EppXriSynonym* EppXriSynonym::fromXML(const DOM_Node& node) {
  const DOMString text = attributeOf(node, "priority");
  const int priority = text.empty() ? -1 : static_cast<int>(toNumber(text));
  return new EppXriSynonym(EppUtil::getText(node), std::max(priority, -1));
}

}  // namespace epp

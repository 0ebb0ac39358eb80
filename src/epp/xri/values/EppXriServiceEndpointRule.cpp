#include "epp/xri/values/EppXriServiceEndpointRule.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

const bool EppXriServiceEndpointRule::_TRUE;
const bool EppXriServiceEndpointRule::_FALSE;

DOM_Element EppXriServiceEndpointRule::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter rule(doc, tag);
  if (select_) rule.attribute("select", *select_ ? "true" : "false");
  return rule.attribute("match", match_).content(value_);
}

void EppXriServiceEndpointRule::setFromXML(const DOM_Node& node) {
  value_ = EppUtil::getText(node);
  if (const DOMString match = attributeOf(node, "match"); !match.empty()) match_ = match;
  if (const DOMString select = attributeOf(node, "select"); !select.empty()) {
    select_ = select == "true" || select == "1" ? &_TRUE : &_FALSE;
  }
}

}  // namespace epp

#include "epp/xri/values/EppXriURI.hpp"

#include <string>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/xri/values/detail/XriValues.hpp"

namespace epp {

DOM_Element EppXriURI::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag)
      .attribute("priority", std::to_string(priority_))
      .attribute("append", append_)
      .content(uri_);
}

EppXriURI* EppXriURI::fromXML(const DOM_Node& node) {
  return new EppXriURI(EppUtil::getText(node), priorityOf(node, DEFAULT_PRIORITY),
                       optionalAttribute(node, "append"));
}

}  // namespace epp

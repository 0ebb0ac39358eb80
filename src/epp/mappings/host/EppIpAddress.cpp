#include "epp/mappings/host/EppIpAddress.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppIpAddress::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).attribute("ip", type_).content(address_);
}

EppIpAddress* EppIpAddress::fromXML(const DOM_Node& node) {
  return new EppIpAddress(EppUtil::getText(node), optionalAttribute(node, "ip"));
}

}  // namespace epp

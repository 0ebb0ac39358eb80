#include "epp/mappings/host/EppHost.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

DOM_Element EppHost::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter host = objectElement(doc, tag, NAMES, name_);
  host.text("roid", getRoid()).each("status", getStatus()).each("addr", getAddresses());
  toXMLCommon(doc, host);
  return host;
}

EppHost* EppHost::fromXML(const DOM_Node& node) {
  const ElementReader children(node, NAMES.prefix);
  auto host = std::make_unique<EppHost>(children.text("name"));
  children.entities("addr", host->addresses_);
  readCommonFields(*host, children, Pick::Last);
  return host.release();
}

}  // namespace epp

#include "epp/mappings/domain/EppHostAttribute.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppHostAttribute::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).text("hostName", hostName_).each("hostAddr", getHostAddr());
}

EppHostAttribute* EppHostAttribute::fromXML(const DOM_Node& node) {
  const ElementReader children(node, EppDomain::NAMES.prefix);
  auto attribute = std::make_unique<EppHostAttribute>(children.text("hostName"));
  if (children.has("hostAddr")) children.entities("hostAddr", attribute->hostAddr_.ensure());
  return attribute.release();
}

}  // namespace epp

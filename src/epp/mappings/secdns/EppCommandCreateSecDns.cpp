#include "epp/mappings/secdns/EppCommandCreateSecDns.hpp"

#include <memory>

namespace epp {

DOM_Element EppCommandCreateSecDns::toXML(DOM_Document& doc, const DOMString& tag) const {
  return recordsToXML(doc, tag.isNull() ? "create" : tag);
}

EppCommandCreateSecDns* EppCommandCreateSecDns::fromXML(const DOM_Node& node) {
  auto extension = std::make_unique<EppCommandCreateSecDns>();
  extension->recordsFromXML(node);
  return extension.release();
}

}  // namespace epp

#include "epp/mappings/secdns/EppResponseDataInfoSecDns.hpp"

#include <memory>

namespace epp {

DOM_Element EppResponseDataInfoSecDns::toXML(DOM_Document& doc, const DOMString& tag) const {
  return recordsToXML(doc, tag.isNull() ? "infData" : tag);
}

EppResponseDataInfoSecDns* EppResponseDataInfoSecDns::fromXML(const DOM_Node& node) {
  auto extension = std::make_unique<EppResponseDataInfoSecDns>();
  extension->recordsFromXML(node);
  return extension.release();
}

}  // namespace epp

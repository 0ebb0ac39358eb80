#include "epp/core/response/EppResponseDataInfo.hpp"

#include <memory>

#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppResponseDataInfo::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).entity("infData", getObject());
}

EppResponseDataInfo* EppResponseDataInfo::fromXML(const DOM_Node& node) {
  auto info = std::make_unique<EppResponseDataInfo>();
  info->object_.adopt(EppObject::fromXML(node));
  return info->getObject() ? info.release() : nullptr;
}

}  // namespace epp

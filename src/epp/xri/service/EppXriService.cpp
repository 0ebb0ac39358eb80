#include "epp/xri/service/EppXriService.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

DOM_Element EppXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter service = objectElement(doc, tag, NAMES, id_);
  if (tag == "create") return finishCreateForm(service.text("type", type_));
  service.text("roid", getRoid())
      .each("status", getStatus())
      .text("type", type_)
      .each("uri", getUris());
  return finishInfoForm(doc, service);
}

EppXriService* EppXriService::fromXML(const DOM_Node& node) {
  const ElementReader children(node, NAMES.prefix);
  auto service = std::make_unique<EppXriService>(children.text("id"));
  service->type_ = children.text("type");
  children.texts("uri", service->uris_);
  service->readFields(children, NAMES.prefix);
  return service.release();
}

}  // namespace epp

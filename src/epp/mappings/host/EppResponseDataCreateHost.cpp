#include "epp/mappings/host/EppResponseDataCreateHost.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/host/EppHost.hpp"

namespace epp {

DOM_Element EppResponseDataCreateHost::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter result = objectElement(doc, "creData", EppHost::NAMES, name_);
  result.date("crDate", getCrDate());
  return wrapPayload(doc, tag, result);
}

EppResponseDataCreateHost* EppResponseDataCreateHost::fromXML(const DOM_Node& node) {
  return readCreateResult<EppResponseDataCreateHost>(ElementReader(node, EppHost::NAMES.prefix),
                                                     EppHost::NAMES, Pick::Last)
      .release();
}

}  // namespace epp

#include "epp/mappings/domain/EppResponseDataCreateDomain.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppResponseDataCreateDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter result = objectElement(doc, "creData", EppDomain::NAMES, name_);
  result.date("crDate", getCrDate()).date("exDate", exDate_);
  return wrapPayload(doc, tag, result);
}

EppResponseDataCreateDomain* EppResponseDataCreateDomain::fromXML(const DOM_Node& node) {
  const ElementReader children(node, EppDomain::NAMES.prefix);
  auto result =
      readCreateResult<EppResponseDataCreateDomain>(children, EppDomain::NAMES, Pick::Last);
  result->exDate_ = children.date("exDate", Pick::Last);
  return result.release();
}

}  // namespace epp

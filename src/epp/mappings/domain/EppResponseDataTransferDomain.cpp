#include "epp/mappings/domain/EppResponseDataTransferDomain.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppResponseDataTransferDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeTransferState(*this, doc, tag,
                            objectElement(doc, "trnData", EppDomain::NAMES, name_));
}

EppResponseDataTransferDomain* EppResponseDataTransferDomain::fromXML(const DOM_Node& node) {
  return readTransferState<EppResponseDataTransferDomain>(node, EppDomain::NAMES, Pick::First)
      .entity.release();
}

}  // namespace epp

/*
 * Starts a trnData element with the contact's identifier and lets writeTransferState complete it
 * with the state held in the base class. Reading keeps only the entity of what readTransferState
 * returns, which may be null.
 */
#include "epp/mappings/contact/EppResponseDataTransferContact.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

DOM_Element EppResponseDataTransferContact::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeTransferState(*this, doc, tag, objectElement(doc, "trnData", EppContact::NAMES, id_));
}

EppResponseDataTransferContact* EppResponseDataTransferContact::fromXML(const DOM_Node& node) {
  return readTransferState<EppResponseDataTransferContact>(node, EppContact::NAMES, Pick::First)
      .entity.release();
}

}  // namespace epp

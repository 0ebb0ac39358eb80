/*
 * Writes and reads the identifier and creation date of a new contact through the shared object and
 * payload helpers.
 */
#include "epp/mappings/contact/EppResponseDataCreateContact.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

DOM_Element EppResponseDataCreateContact::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter result = objectElement(doc, "creData", EppContact::NAMES, id_);
  // The date joins the identifier's element before wrapPayload takes it as the finished payload.
  result.date("crDate", getCrDate());
  return wrapPayload(doc, tag, result);
}

EppResponseDataCreateContact* EppResponseDataCreateContact::fromXML(const DOM_Node& node) {
  // Passes Pick::LastUsable, whereas the transfer data of a contact passes Pick::First.
  return readCreateResult<EppResponseDataCreateContact>(
             ElementReader(node, EppContact::NAMES.prefix), EppContact::NAMES, Pick::LastUsable)
      .release();
}

}  // namespace epp

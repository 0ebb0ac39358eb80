/*
 * Writes and reads the result of creating an XRI authority. The writer builds the identifier
 * element, adds the creation date and then wraps it as a payload; the reader leaves all its work
 * to readCreateResult.
 */
#include "epp/xri/authority/EppResponseDataCreateXriAuthority.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"

namespace epp {

DOM_Element EppResponseDataCreateXriAuthority::toXML(DOM_Document& doc,
                                                     const DOMString& tag) const {
  // The element is always creData; the caller's tag goes only to wrapPayload.
  ElementWriter result = objectElement(doc, "creData", EppXriAuthority::NAMES, authId_);
  result.date("crDate", getCrDate());
  return wrapPayload(doc, tag, result);
}

EppResponseDataCreateXriAuthority* EppResponseDataCreateXriAuthority::fromXML(
    const DOM_Node& node) {
  return readCreateResult<EppResponseDataCreateXriAuthority>(
             ElementReader(node, EppXriAuthority::NAMES.prefix), EppXriAuthority::NAMES,
             Pick::LastUsable)
      .release();
}

}  // namespace epp

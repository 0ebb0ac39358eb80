/*
 * Converts the transfer state of an XRI authority to and from XML. The authority's own fields are
 * written first, then writeTransferState receives the element to finish it; reading fills one
 * object from a single shared child reader.
 */
#include "epp/xri/authority/EppResponseDataTransferXriAuthority.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"

namespace epp {

DOM_Element EppResponseDataTransferXriAuthority::toXML(DOM_Document& doc,
                                                       const DOMString& tag) const {
  ElementWriter state = objectElement(doc, "trnData", EppXriAuthority::NAMES, authId_);
  state.text("source", getSource());
  // Only a null source lets the target through: with source "a" and target "b" set, just the
  // source is written.
  if (getSource().isNull()) state.text("target", getTarget());
  return writeTransferState(*this, doc, tag, state.text("trToken", getTrToken()));
}

EppResponseDataTransferXriAuthority* EppResponseDataTransferXriAuthority::fromXML(
    const DOM_Node& node) {
  const ElementReader children(node, EppXriAuthority::NAMES.prefix);
  auto state = std::make_unique<EppResponseDataTransferXriAuthority>(children.text("authId"));
  readTransferFields(*state, children);
  state->readFields(children);
  return state.release();
}

}  // namespace epp

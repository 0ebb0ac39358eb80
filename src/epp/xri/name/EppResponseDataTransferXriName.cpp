/*
 * Converts the state of an i-name transfer to and from XML. It adds the source, target and token
 * fields itself and leaves the rest to the shared transfer helpers.
 */
#include "epp/xri/name/EppResponseDataTransferXriName.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/detail/PayloadForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppResponseDataTransferXriName::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter state = objectElement(doc, "trnData", EppXriName::NAMES, iname_);
  state.text("source", getSource()).text("target", getTarget()).text("trToken", getTrToken());
  return writeTransferState(*this, doc, tag, state);
}

EppResponseDataTransferXriName* EppResponseDataTransferXriName::fromXML(const DOM_Node& node) {
  auto [state, all, rest] =
      readTransferState<EppResponseDataTransferXriName>(node, EppXriName::NAMES, Pick::Last);
  // The helper may give back no object, so this test must precede readFields; release() on the
  // empty pointer then returns null.
  if (state) state->readFields(rest);
  return state.release();
}

}  // namespace epp

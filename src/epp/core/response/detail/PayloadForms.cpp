#include "epp/core/response/detail/PayloadForms.hpp"

#include "epp/xml/DOM.hpp"
#include "epp/xml/DOMString.hpp"

namespace epp {

DOM_Element wrapPayload(DOM_Document& doc, const DOMString& tag, const DOM_Element& payload) {
  return ElementWriter(doc, tag).append(payload);
}

DOM_Element writeCheckResult(const EppResponseDataCheck& result, DOM_Document& doc,
                             const DOMString& tag, const ObjectNames& names) {
  const ElementWriter payload(doc, names.prefix, "chkData");
  result.toXMLCommon(doc, payload, names.identifier);
  return wrapPayload(doc, tag, payload);
}

ElementWriter pendingElement(const EppResponseDataPending& notice, DOM_Document& doc,
                             const ObjectNames& names, const DOMString& identifier) {
  return objectElement(doc, "panData", names, identifier,
                       {"paResult", notice.getPaResult() ? "1" : "0"});
}

DOM_Element writePending(const EppResponseDataPending& notice, DOM_Document& doc,
                         const DOMString& tag, const DOM_Element& payload) {
  notice.toXMLCommon(doc, payload);
  return wrapPayload(doc, tag, payload);
}

DOM_Element writeRenewResult(const EppResponseDataRenew& result, DOM_Document& doc,
                             const DOMString& tag, ElementWriter payload) {
  return wrapPayload(doc, tag,
                     payload.text("roid", result.getRoid()).date("exDate", result.getExDate()));
}

DOM_Element writeTransferState(const EppResponseDataTransfer& state, DOM_Document& doc,
                               const DOMString& tag, const DOM_Element& payload) {
  state.toXMLCommon(doc, payload);
  return wrapPayload(doc, tag, payload);
}

void readTransferFields(EppResponseDataTransfer& state, const ElementReader& children) {
  for (const auto& child : children)
    state.fromXMLCommon(child.node, ElementName(child.node).toString());
}

}  // namespace epp

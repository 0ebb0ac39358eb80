#pragma once

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/core/response/EppResponseDataCheck.hpp"
#include "epp/core/response/EppResponseDataPending.hpp"
#include "epp/core/response/EppResponseDataRenew.hpp"
#include "epp/core/response/EppResponseDataTransfer.hpp"

namespace epp {

// The logic that sister payloads share. A writer that takes the payload's element, begun by the
// class with its own fields, appends the fields of the base and returns the wrapper `tag`.

DOM_Element wrapPayload(DOM_Document& doc, const DOMString& tag, const DOM_Element& payload);

DOM_Element writeCheckResult(const EppResponseDataCheck& result, DOM_Document& doc,
                             const DOMString& tag, const ObjectNames& names);

template <class T>
std::unique_ptr<T> readCheckResult(const DOM_Node& node, const ObjectNames& names) {
  auto result = std::make_unique<T>();
  result->fromXMLCommon(node, names.identifier, names.prefix);
  return result;
}

template <class T>
std::unique_ptr<T> readCreateResult(const ElementReader& children, const ObjectNames& names,
                                    Pick rule) {
  auto result = std::make_unique<T>(children.text(names.identifier, rule));
  result->setCrDate(children.date("crDate", rule));
  return result;
}

/// Starts <prefix:panData> with the identifier, which carries the outcome.
ElementWriter pendingElement(const EppResponseDataPending& notice, DOM_Document& doc,
                             const ObjectNames& names, const DOMString& identifier);

DOM_Element writePending(const EppResponseDataPending& notice, DOM_Document& doc,
                         const DOMString& tag, const DOM_Element& payload);

template <class T>
Identified<T> readPending(const DOM_Node& node, const ObjectNames& names) {
  Identified<T> notice = readIdentified<T>(node, names, Pick::First);
  if (!notice.entity) return notice;
  notice.entity->setPaResult(
      attributeHolds(notice.all.find(names.identifier, Pick::First), "paResult"));
  for (const auto& child : notice.rest) {
    notice.entity->fromXMLCommon(child.node, ElementName(child.node).toString(), names.prefix);
  }
  return notice;
}

DOM_Element writeRenewResult(const EppResponseDataRenew& result, DOM_Document& doc,
                             const DOMString& tag, ElementWriter payload);

template <class T>
std::unique_ptr<T> readRenewResult(const DOM_Node& node, const ObjectNames& names) {
  const ElementReader children(node, names.prefix);
  auto result = std::make_unique<T>(children.text(names.identifier));
  result->setRoid(children.text("roid"));
  result->setExDate(children.date("exDate"));
  return result;
}

DOM_Element writeTransferState(const EppResponseDataTransfer& state, DOM_Document& doc,
                               const DOMString& tag, const DOM_Element& payload);

void readTransferFields(EppResponseDataTransfer& state, const ElementReader& children);

template <class T>
Identified<T> readTransferState(const DOM_Node& node, const ObjectNames& names, Pick rule) {
  Identified<T> state = readIdentified<T>(node, names, rule);
  if (state.entity) readTransferFields(*state.entity, state.rest);
  return state;
}

}  // namespace epp

#include "epp/core/response/EppResponseDataCheck.hpp"

#include <string>
#include <utility>
#include <vector>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {
namespace {

DOMString lookUp(const EppResponseDataCheck::Entries& entries, const DOMString& id,
                 const DOMString& otherwise) {
  for (const auto& entry : entries) {
    if (entry.getKey() == id) return entry.getValue();
  }
  return otherwise;
}

}  // namespace

void EppResponseDataCheck::add(const DOMString& id, bool available, const DOMString& reason) {
  // Copied first: the arguments may refer into the lists, which are about to grow.
  KeyValuePair<DOMString, DOMString> withReason(id, reason);
  results_.addElement({id, available ? NOT_FOUND : FOUND});
  reasons_.addElement(std::move(withReason));
}

DOMString EppResponseDataCheck::check(const DOMString& id) const {
  return lookUp(results_, id, UNKNOWN);
}

DOMString EppResponseDataCheck::getReason(const DOMString& id) const {
  return lookUp(reasons_, id, DOMString());
}

void EppResponseDataCheck::toXMLCommon(DOM_Document& doc, DOM_Element body,
                                       const DOMString& tag) const {
  for (const auto& result : results_) {
    const DOMString& id = result.getKey();
    if (id.empty()) continue;
    ElementWriter entry = ElementWriter(doc, body).child("cd");
    entry.child(tag).attribute("avail", result.getValue() == FOUND ? "0" : "1").content(id);
    entry.text("reason", unlessEmpty(getReason(id)));
  }
}

void EppResponseDataCheck::fromXMLCommon(const DOM_Node& chkData, const DOMString& tag,
                                         const DOMString& prefix) {
  const std::string idName = tag.utf8();
  const std::string ownPrefix = prefix.utf8();
  const std::vector<DOM_Node> entries = ElementReader(chkData, OBJECT_PREFIXES).named("cd");
  results_.ensureExtraCapacity(entries.size());
  reasons_.ensureExtraCapacity(entries.size());
  for (const DOM_Node& entry : entries) {
    const ElementReader children(entry, ownPrefix);
    const DOM_Node idElement = children.find(idName, Pick::Last);
    const DOMString id = EppUtil::getText(idElement);
    if (!id.empty()) add(id, attributeHolds(idElement, "avail"), children.text("reason"));
  }
}

}  // namespace epp

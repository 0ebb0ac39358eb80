#include "epp/mappings/secdns/EppCommandUpdateSecDns.hpp"

#include <cstdint>
#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppCommandUpdateSecDns::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter update(doc, EppSecDnsDsData::PREFIX, tag.isNull() ? "update" : tag);
  if (urgent_) update.attribute("urgent", "true");
  if (!toXML(doc, update, "add", getAddDsData(), nullptr) &&
      !toXML(doc, update, "chg", getChgDsData(), nullptr)) {
    toXML(doc, update, "rem", nullptr, getRemKeyTags());
  }
  return update;
}

bool EppCommandUpdateSecDns::toXML(DOM_Document& doc, DOM_Element parent, const DOMString& tag,
                                   const ValueVectorOf<EppSecDnsDsData>* records,
                                   const ValueVectorOf<int>* keyTags) {
  if (records && !records->empty()) {
    ElementWriter(doc, parent).child(tag).each("dsData", records);
    return true;
  }
  if (!keyTags || keyTags->empty()) return false;
  ElementWriter block = ElementWriter(doc, parent).child(tag);
  for (const int keyTag : *keyTags) block.number("keyTag", static_cast<std::uint16_t>(keyTag));
  return true;
}

EppCommandUpdateSecDns* EppCommandUpdateSecDns::fromXML(const DOM_Node& node) {
  auto update = std::make_unique<EppCommandUpdateSecDns>();
  for (const auto& [name, block] : ElementReader(node, EppSecDnsDsData::PREFIX)) {
    if (name == "add") update->fromXML(block, OP_ADD);
    if (name == "chg") update->fromXML(block, OP_CHG);
    if (name == "rem") update->fromXML(block, OP_REM);
  }
  const DOMString urgent = attributeOf(node, "urgent");
  update->urgent_ = urgent == "true" || urgent == "1";
  return update.release();
}

void EppCommandUpdateSecDns::fromXML(const DOM_Node& block, int op) {
  const ElementReader children(block, EppSecDnsDsData::PREFIX);
  if (op == OP_ADD) children.entities("dsData", addDsData_);
  if (op == OP_CHG) children.entities("dsData", chgDsData_);
  if (op == OP_REM) {
    ValueVectorOf<DOMString> keyTags;
    children.texts("keyTag", keyTags, EmptyText::Skip);
    for (const DOMString& keyTag : keyTags) removeKeyTag(toUint16(keyTag));
  }
}

}  // namespace epp

/*
 * Converts a period to an element and back, with the number as text and the unit as an attribute:
 * two years become unit="y" with the text 2.
 */
#include "epp/core/object/EppPeriod.hpp"

#include <string>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppPeriod::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag)
      .attribute("unit", std::string(1, unit_))
      .content(std::to_string(value_));
}

EppPeriod* EppPeriod::fromXML(const DOM_Node& node) {
  const DOMString value = EppUtil::getText(node);
  const DOMString unit = attributeOf(node, "unit");
  if (value.empty() || unit.empty()) return nullptr;
  // Only the unit's first character counts, so "year" reads as 'y'. The check above ensures that
  // there is one.
  return new EppPeriod(static_cast<int>(toNumber(value)), unit.utf8().front());
}

}  // namespace epp

#include "epp/mappings/contact/EppAddress.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/mappings/contact/detail/PostalPrefixes.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

void EppAddress::setStreet(const DOMString* street) {
  for (int i = 0; i < std::ssize(street_); ++i) setStreet(i, street ? street[i] : DOMString());
}

void EppAddress::setStreet(int index, const DOMString& line) {
  if (index >= 0 && index < std::ssize(street_)) street_[static_cast<std::size_t>(index)] = line;
}

bool EppAddress::isNull() const {
  return std::ranges::all_of(street_, &DOMString::isNull) && city_.isNull() && sp_.isNull() &&
         pc_.isNull() && cc_.isNull();
}

DOM_Element EppAddress::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter address(doc, tag);
  for (const DOMString& line : street_) address.text("street", line);
  return address.text("city", city_).text("sp", sp_).text("pc", pc_).text("cc", cc_);
}

EppAddress* EppAddress::fromXML(const DOM_Node& node) {
  const ElementReader children(node, POSTAL_PREFIXES);
  auto address = std::make_unique<EppAddress>(children.text("city"), children.text("sp"),
                                              children.text("pc"), children.text("cc"));
  ValueVectorOf<DOMString> lines;
  children.texts("street", lines, EmptyText::Skip);
  int index = 0;
  for (const DOMString& line : lines) address->setStreet(index++, line);
  return address.release();
}

}  // namespace epp

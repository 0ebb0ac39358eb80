#include "epp/core/session/EppHello.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppHello::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter::envelope(doc).append(doc.createElement(tag));
}

EppHello* EppHello::fromXML(const DOM_Node& node) {
  return ElementReader(node).has("hello") ? new EppHello : nullptr;
}

}  // namespace epp

#include "epp/core/session/EppCommandLogout.hpp"

namespace epp {

DOM_Element EppCommandLogout::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, nullptr);
}

EppCommandLogout* EppCommandLogout::fromXML(const DOM_Node&) { return new EppCommandLogout; }

}  // namespace epp

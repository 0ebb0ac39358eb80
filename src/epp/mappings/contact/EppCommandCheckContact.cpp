#include "epp/mappings/contact/EppCommandCheckContact.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

DOM_Element EppCommandCheckContact::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheck(*this, doc, tag, EppContact::NAMES);
}

EppCommandCheckContact* EppCommandCheckContact::fromXML(const DOM_Node& node) {
  return readCheck<EppCommandCheckContact>(node, EppContact::NAMES).release();
}

}  // namespace epp

#include "epp/mappings/host/EppCommandCheckHost.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/mappings/host/EppHost.hpp"

namespace epp {

DOM_Element EppCommandCheckHost::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheck(*this, doc, tag, EppHost::NAMES);
}

EppCommandCheckHost* EppCommandCheckHost::fromXML(const DOM_Node& node) {
  return readCheck<EppCommandCheckHost>(node, EppHost::NAMES).release();
}

}  // namespace epp

/*
 * Converts the i-service availability query to and from XML by passing the i-service's element
 * names to the shared check helpers, adding no fields here.
 */
#include "epp/xri/service/EppCommandCheckXriService.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {

DOM_Element EppCommandCheckXriService::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheck(*this, doc, tag, EppXriService::NAMES);
}

EppCommandCheckXriService* EppCommandCheckXriService::fromXML(const DOM_Node& node) {
  return readCheck<EppCommandCheckXriService>(node, EppXriService::NAMES).release();
}

}  // namespace epp

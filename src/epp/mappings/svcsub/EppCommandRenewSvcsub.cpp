#include "epp/mappings/svcsub/EppCommandRenewSvcsub.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"
#include "epp/mappings/svcsub/detail/SvcsubForms.hpp"

namespace epp {

DOM_Element EppCommandRenewSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  const ElementWriter renewal = writeRenewal(*this, subscriptionElement(*this, doc, tag));
  return toXMLCommon(doc, tag, writeAccess(*this, renewal));
}

EppCommandRenewSvcsub* EppCommandRenewSvcsub::fromXML(const DOM_Node& node) {
  auto command = readRenew<EppCommandRenewSvcsub>(node, EppSvcsub::NAMES);
  readAccess(*command, ElementReader(node, EppSvcsub::NAMES.prefix), Pick::Last);
  return command.release();
}

}  // namespace epp

#include "epp/mappings/svcsub/EppCommandTransferSvcsub.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"
#include "epp/mappings/svcsub/detail/SvcsubForms.hpp"

namespace epp {

DOM_Element EppCommandTransferSvcsub::toXMLPoll(DOM_Document& doc, const DOMString& tag) const {
  return writeAccess(*this, subscriptionElement(*this, doc, tag).entity("period", getPeriod()));
}

EppCommandTransferSvcsub* EppCommandTransferSvcsub::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandTransferSvcsub>(node, EppSvcsub::NAMES, Pick::First);
  if (!command) return nullptr;
  command->period_ = all.entity<EppPeriod>("period", Pick::FirstUsable);
  readAccess(*command, all, Pick::FirstUsable);
  return command.release();
}

}  // namespace epp

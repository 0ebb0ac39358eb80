#include "epp/mappings/svcsub/EppCommandDeleteSvcsub.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"
#include "epp/mappings/svcsub/detail/SvcsubForms.hpp"

namespace epp {

DOM_Element EppCommandDeleteSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, writeAccess(*this, subscriptionElement(*this, doc, tag)));
}

EppCommandDeleteSvcsub* EppCommandDeleteSvcsub::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandDeleteSvcsub>(node, EppSvcsub::NAMES, Pick::First);
  if (!command) return nullptr;
  readAccess(*command, all, Pick::FirstUsable);
  return command.release();
}

}  // namespace epp

#include "epp/mappings/svcsub/EppCommandInfoSvcsub.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"
#include "epp/mappings/svcsub/detail/SvcsubForms.hpp"

namespace epp {

DOM_Element EppCommandInfoSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, writeAccess(*this, subscriptionElement(*this, doc, tag)));
}

EppCommandInfoSvcsub* EppCommandInfoSvcsub::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandInfoSvcsub>(node, EppSvcsub::NAMES, Pick::First);
  if (!command) return nullptr;
  readAccess(*command, all, Pick::FirstUsable);
  return command.release();
}

}  // namespace epp

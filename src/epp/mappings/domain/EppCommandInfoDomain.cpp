/*
 * Writes and reads a domain query: the name with its hosts attribute, then the optional
 * authorisation information. Reading finds the name first and fills in the other fields only if
 * that gave a command.
 */
#include "epp/mappings/domain/EppCommandInfoDomain.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppCommandInfoDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter info = objectElement(doc, tag, EppDomain::NAMES, name_, {"hosts", hosts_});
  return toXMLCommon(doc, tag, info.entity("authInfo", getAuthInfo()));
}

EppCommandInfoDomain* EppCommandInfoDomain::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandInfoDomain>(node, EppDomain::NAMES, Pick::LastUsable);
  if (!command) return nullptr;
  // The attribute belongs to the name element, so it is looked up through all; HOSTS_ALL stands in
  // when it is absent.
  command->hosts_ = identifierAttribute(all, EppDomain::NAMES, {"hosts", HOSTS_ALL});
  command->authInfo_ = rest.entity<EppAuthInfo>("authInfo", Pick::LastUsable);
  return command.release();
}

}  // namespace epp

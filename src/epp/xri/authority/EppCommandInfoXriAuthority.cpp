/*
 * Writes and reads the query for an authority's data. The control value travels as an attribute
 * along with the identifier, while the authorisation is an element of its own.
 */
#include "epp/xri/authority/EppCommandInfoXriAuthority.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"

namespace epp {

DOM_Element EppCommandInfoXriAuthority::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter info =
      objectElement(doc, tag, EppXriAuthority::NAMES, authId_, {"control", control_});
  return toXMLCommon(doc, tag, info.entity("authInfo", getAuthInfo()));
}

EppCommandInfoXriAuthority* EppCommandInfoXriAuthority::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandInfoXriAuthority>(node, EppXriAuthority::NAMES, Pick::LastUsable);
  if (!command) return nullptr;
  // The attribute goes with the identifier, so it is looked up through all rather than rest.
  // CONTROL_NONE is passed along as the default, the value a new command starts with.
  command->control_ = identifierAttribute(all, EppXriAuthority::NAMES, {"control", CONTROL_NONE});
  command->authInfo_ = rest.entity<EppAuthInfo>("authInfo", Pick::LastUsable);
  return command.release();
}

}  // namespace epp

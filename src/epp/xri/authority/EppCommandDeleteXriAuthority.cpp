/*
 * Writes a delete command as an object element that holds the identifier and the authorisation and
 * is then handed to toXMLCommon, and reads the same two values back.
 */
#include "epp/xri/authority/EppCommandDeleteXriAuthority.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"

namespace epp {

DOM_Element EppCommandDeleteXriAuthority::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(
      doc, tag,
      objectElement(doc, tag, EppXriAuthority::NAMES, authId_).entity("authInfo", getAuthInfo()));
}

EppCommandDeleteXriAuthority* EppCommandDeleteXriAuthority::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandDeleteXriAuthority>(node, EppXriAuthority::NAMES, Pick::Last);
  // Without an identifier there is no command, so this test must precede the access to authInfo_.
  if (!command) return nullptr;
  command->authInfo_ = rest.entity<EppAuthInfo>("authInfo", Pick::LastUsable);
  return command.release();
}

}  // namespace epp

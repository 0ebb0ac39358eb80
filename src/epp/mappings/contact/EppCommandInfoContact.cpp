#include "epp/mappings/contact/EppCommandInfoContact.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

DOM_Element EppCommandInfoContact::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(
      doc, tag, objectElement(doc, tag, EppContact::NAMES, id_).entity("authInfo", getAuthInfo()));
}

EppCommandInfoContact* EppCommandInfoContact::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandInfoContact>(node, EppContact::NAMES, Pick::LastUsable);
  if (!command) return nullptr;
  command->authInfo_ = rest.entity<EppAuthInfo>("authInfo", Pick::LastUsable);
  return command.release();
}

}  // namespace epp

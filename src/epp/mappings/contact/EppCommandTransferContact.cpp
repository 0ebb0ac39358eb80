#include "epp/mappings/contact/EppCommandTransferContact.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

DOM_Element EppCommandTransferContact::toXMLPoll(DOM_Document& doc, const DOMString& tag) const {
  return objectElement(doc, tag, EppContact::NAMES, id_).entity("authInfo", getAuthInfo());
}

EppCommandTransferContact* EppCommandTransferContact::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandTransferContact>(node, EppContact::NAMES, Pick::First);
  if (!command) return nullptr;
  command->setAuthInfo(all.entity<EppAuthInfo>("authInfo", Pick::FirstUsable).get());
  return command.release();
}

}  // namespace epp

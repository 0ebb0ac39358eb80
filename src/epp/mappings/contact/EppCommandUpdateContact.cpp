#include "epp/mappings/contact/EppCommandUpdateContact.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

DOM_Element EppCommandUpdateContact::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter chg(doc, "chg");
  detailsToXML(doc, chg);
  chg.entity("authInfo", getAuthInfo()).entity("disclose", getDisclose());

  ElementWriter update = objectElement(doc, tag, EppContact::NAMES, id_);
  return toXMLCommon(doc, tag, writeStatusBlocks(*this, doc, update).appendUnlessEmpty(chg));
}

EppCommandUpdateContact* EppCommandUpdateContact::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readUpdate<EppCommandUpdateContact>(node, EppContact::NAMES, Pick::First);
  if (!command) return nullptr;
  for (const DOM_Node& chg : rest.named("chg")) command->addNewStuff(chg);
  return command.release();
}

void EppCommandUpdateContact::addNewStuff(const DOM_Node& chg) {
  detailsFromXML(chg, EmptyPostalInfo::IsIgnored);
  const ElementReader changes(chg, EppContact::NAMES.prefix);
  if (const auto authInfo = changes.entity<EppAuthInfo>("authInfo", Pick::LastUsable))
    setAuthInfo(*authInfo);
}

}  // namespace epp

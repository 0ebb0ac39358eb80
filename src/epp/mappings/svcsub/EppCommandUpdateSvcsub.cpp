#include "epp/mappings/svcsub/EppCommandUpdateSvcsub.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"
#include "epp/mappings/svcsub/detail/SvcsubForms.hpp"

namespace epp {

DOM_Element EppCommandUpdateSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter add(doc, "add");
  paramToXML(doc, add, getAddParams());
  contactToXML(doc, add, getAddContacts());
  statusToXML(doc, add, getStatusAdded());

  ElementWriter rem(doc, "rem");
  paramToXML(doc, rem, getRemParams());
  contactToXML(doc, rem, getRemContacts());
  statusToXML(doc, rem, getStatusRemoved());

  ElementWriter chg(doc, "chg");
  chg.text("registrant", registrant_).entity("authInfo", getNewAuthInfo());

  ElementWriter update = subscriptionElement(*this, doc, tag);
  update.appendUnlessEmpty(add).appendUnlessEmpty(rem).appendUnlessEmpty(chg);
  return toXMLCommon(doc, tag, writeAccess(*this, update));
}

EppCommandUpdateSvcsub* EppCommandUpdateSvcsub::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readUpdate<EppCommandUpdateSvcsub>(node, EppSvcsub::NAMES, Pick::First);
  if (!command) return nullptr;
  for (const DOM_Node& add : rest.named("add")) {
    paramFromXML(add, command->getAddParams());
    contactFromXML(add, command->getAddContacts());
  }
  for (const DOM_Node& rem : rest.named("rem")) {
    paramFromXML(rem, command->getRemParams());
    contactFromXML(rem, command->getRemContacts());
  }
  const ElementReader changes = rest.within("chg", EppSvcsub::NAMES.prefix);
  command->registrant_ = changes.text("registrant");
  command->newAuthInfo_ = changes.entity<EppAuthInfo>("authInfo", Pick::LastUsable);
  readAccess(*command, rest, Pick::LastUsable);
  return command.release();
}

void EppCommandUpdateSvcsub::paramToXML(DOM_Document& doc, DOM_Element block,
                                        const ValueVectorOf<EppSvcsubParam>* list) {
  ElementWriter(doc, block).each("param", list);
}

void EppCommandUpdateSvcsub::contactToXML(DOM_Document& doc, DOM_Element block,
                                          const ValueVectorOf<EppContactType>* list) {
  ElementWriter(doc, block).each("contact", list);
}

void EppCommandUpdateSvcsub::paramFromXML(const DOM_Node& block,
                                          ValueVectorOf<EppSvcsubParam>* list) {
  ElementReader(block, EppSvcsub::NAMES.prefix).entities("param", *list);
}

void EppCommandUpdateSvcsub::contactFromXML(const DOM_Node& block,
                                            ValueVectorOf<EppContactType>* list) {
  ElementReader(block, EppSvcsub::NAMES.prefix).entities("contact", *list);
}

}  // namespace epp

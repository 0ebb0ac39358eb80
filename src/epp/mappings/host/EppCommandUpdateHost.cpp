#include "epp/mappings/host/EppCommandUpdateHost.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/host/EppHost.hpp"

namespace epp {

DOM_Element EppCommandUpdateHost::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter add(doc, "add");
  addressToXML(doc, add, getAddAddresses());
  statusToXML(doc, add, getStatusAdded());

  ElementWriter rem(doc, "rem");
  addressToXML(doc, rem, getRemAddresses());
  statusToXML(doc, rem, getStatusRemoved());

  ElementWriter chg(doc, "chg");
  chg.text("name", newName_);

  return toXMLCommon(doc, tag,
                     objectElement(doc, tag, EppHost::NAMES, name_)
                         .appendUnlessEmpty(add)
                         .appendUnlessEmpty(rem)
                         .appendUnlessEmpty(chg));
}

EppCommandUpdateHost* EppCommandUpdateHost::fromXML(const DOM_Node& node) {
  auto [command, all, rest] = readUpdate<EppCommandUpdateHost>(node, EppHost::NAMES, Pick::First);
  if (!command) return nullptr;
  for (const DOM_Node& add : rest.named("add")) addressFromXML(add, command->getAddAddresses());
  for (const DOM_Node& rem : rest.named("rem")) addressFromXML(rem, command->getRemAddresses());
  command->newName_ = rest.within("chg", EppHost::NAMES.prefix).text("name");
  return command.release();
}

void EppCommandUpdateHost::addressToXML(DOM_Document& doc, DOM_Element block,
                                        const ValueVectorOf<EppIpAddress>* list) {
  ElementWriter(doc, block).each("addr", list);
}

void EppCommandUpdateHost::addressFromXML(const DOM_Node& block,
                                          ValueVectorOf<EppIpAddress>* list) {
  ElementReader(block, EppHost::NAMES.prefix).entities("addr", *list);
}

}  // namespace epp

/*
 * Builds an update from up to three blocks, add, rem and chg, and reads them back into the
 * matching fields. The add and rem sides have the same form, so each helper serves both and is
 * told the side by a flag or a list. Reading creates the command from the name first and then
 * visits the blocks.
 */
#include "epp/mappings/domain/EppCommandUpdateDomain.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppCommandUpdateDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  // Within a block the EPP domain schema expects name servers, contacts and statuses in this
  // order, so the calls can't be swapped.
  ElementWriter add(doc, "add");
  added_.toXML(doc, add);
  contactToXML(doc, add, getAddContacts());
  statusToXML(doc, add, getStatusAdded());

  ElementWriter rem(doc, "rem");
  removed_.toXML(doc, rem);
  contactToXML(doc, rem, getRemContacts());
  statusToXML(doc, rem, getStatusRemoved());

  ElementWriter chg(doc, "chg");
  chg.text("registrant", registrant_).entity("authInfo", getAuthInfo());

  // Blocks are filled before it is known whether they are needed. An update that only removes a
  // status thus carries rem alone, without an empty add or chg.
  return toXMLCommon(doc, tag,
                     objectElement(doc, tag, EppDomain::NAMES, name_)
                         .appendUnlessEmpty(add)
                         .appendUnlessEmpty(rem)
                         .appendUnlessEmpty(chg));
}

EppCommandUpdateDomain* EppCommandUpdateDomain::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readUpdate<EppCommandUpdateDomain>(node, EppDomain::NAMES, Pick::First);
  if (!command) return nullptr;
  for (const auto& [name, block] : rest) {
    const bool add = name == "add";
    // Other children, such as chg, are passed over here; chg is read after the loop.
    if (!add && name != "rem") continue;
    command->nameServerFromXML(block, add);
    contactFromXML(block, add ? command->getAddContacts() : command->getRemContacts());
  }
  const ElementReader changes = rest.within("chg", EppDomain::NAMES.prefix);
  command->registrant_ = changes.text("registrant");
  command->authInfo_ = changes.entity<EppAuthInfo>("authInfo", Pick::LastUsable);
  return command.release();
}

void EppCommandUpdateDomain::contactToXML(DOM_Document& doc, DOM_Element block,
                                          const ValueVectorOf<EppContactType>* list) {
  // Opens a second writer on the existing block, so the contacts follow the name servers already
  // in it.
  ElementWriter(doc, block).each("contact", list);
}

void EppCommandUpdateDomain::nameServerFromXML(const DOM_Node& block, bool add) {
  (add ? added_ : removed_).fromXML(block, EmptyText::Skip);
}

void EppCommandUpdateDomain::contactFromXML(const DOM_Node& block,
                                            ValueVectorOf<EppContactType>* list) {
  ElementReader(block, EppDomain::NAMES.prefix).entities("contact", *list);
}

}  // namespace epp

/*
 * Converts an i-number update to and from XML, adding a priority change to the status blocks that
 * the shared update helpers handle.
 */
#include "epp/xri/number/EppCommandUpdateXriNumber.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/number/EppXriNumber.hpp"

namespace epp {

DOM_Element EppCommandUpdateXriNumber::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter update =
      writeStatusBlocks(*this, doc, objectElement(doc, tag, EppXriNumber::NAMES, inumber_));
  // Zero is a real priority and is written; the initial -1 leaves out the whole chg block.
  if (priority_ >= 0) update.child("chg").number("priority", priority_);
  return toXMLCommon(doc, tag, update);
}

EppCommandUpdateXriNumber* EppCommandUpdateXriNumber::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readUpdate<EppCommandUpdateXriNumber>(node, EppXriNumber::NAMES, Pick::LastUsable);
  // This must come before the loop, which dereferences command.
  if (!command) return nullptr;
  // Blocks apply in order, so priorities 5 and then 7 leave 7.
  for (const DOM_Node& chg : rest.named("chg")) command->addNewStuff(chg);
  return command.release();
}

void EppCommandUpdateXriNumber::addNewStuff(const DOM_Node& chg) {
  const DOMString priority =
      ElementReader(chg, EppXriNumber::NAMES.prefix).text("priority", Pick::LastUsable);
  // A block without a priority keeps the value already held.
  if (!priority.isNull()) priority_ = toUint16(priority);
}

}  // namespace epp

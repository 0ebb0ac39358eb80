/*
 * Converts the transfer command for an i-name to and from XML. This class adds the name and the
 * period; the remaining fields go through writeFields and readFields.
 */
#include "epp/xri/name/EppCommandTransferXriName.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/name/EppXriName.hpp"

namespace epp {

DOM_Element EppCommandTransferXriName::toXMLPoll(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter transfer = objectElement(doc, tag, EppXriName::NAMES, iname_);
  writeFields(transfer, getPeriod());
  return transfer;
}

EppCommandTransferXriName* EppCommandTransferXriName::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandTransferXriName>(node, EppXriName::NAMES, Pick::Last);
  // Without a command there is nothing to fill, so this must come before the first use of the
  // pointer below.
  if (!command) return nullptr;
  command->readFields(all, rest, EppXriName::NAMES.prefix);
  command->period_ = rest.entity<EppPeriod>("period", Pick::LastUsable);
  return command.release();
}

}  // namespace epp

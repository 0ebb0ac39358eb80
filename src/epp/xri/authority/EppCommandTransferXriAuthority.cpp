/*
 * Writes and reads the authority's part of a transfer command. Only the identifier is handled
 * here; the other fields go through the inherited writeFields and readFields, after the identifier
 * in both directions.
 */
#include "epp/xri/authority/EppCommandTransferXriAuthority.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"

namespace epp {

DOM_Element EppCommandTransferXriAuthority::toXMLPoll(DOM_Document& doc,
                                                      const DOMString& tag) const {
  ElementWriter transfer = objectElement(doc, tag, EppXriAuthority::NAMES, authId_);
  writeFields(transfer, nullptr);
  return transfer;
}

EppCommandTransferXriAuthority* EppCommandTransferXriAuthority::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandTransferXriAuthority>(node, EppXriAuthority::NAMES, Pick::Last);
  if (!command) return nullptr;
  // The inherited reader knows no object names of its own here, so it is given the prefix of the
  // authority's elements.
  command->readFields(all, rest, EppXriAuthority::NAMES.prefix);
  return command.release();
}

}  // namespace epp

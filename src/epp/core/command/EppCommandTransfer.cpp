/*
 * Writes and reads transfers, keeping the operation on the outer element and the rest in the
 * object's own element, which a poll message carries alone.
 */
#include "epp/core/command/EppCommandTransfer.hpp"

#include <memory>

#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

DOM_Element EppCommandTransfer::toXML(DOM_Document& doc, const DOMString& tag) const {
  ValueVectorOf<DOM_Attr> attributes;
  attributes.addElement(makeAttribute(doc, "op", op_));
  return toXMLCommon(doc, tag, toXMLPoll(doc, tag), &attributes);
}

// The object's reader is given only the inner child, so op is filled in here from the outer
// element.
EppCommandTransfer* EppCommandTransfer::fromXML(const DOM_Node& node) {
  std::unique_ptr<EppCommandTransfer> command(
      readObjectCommand(node, "transfer", &ObjectKind::transfer, BarePrefix::Refuse));
  if (command) command->op_ = attributeOf(node, "op");
  return command.release();
}

// A kind can match yet have no transfer command, hence the second null test.
EppCommandTransfer* EppCommandTransfer::fromXMLPoll(const DOM_Node& node) {
  const ObjectKind* kind = kindOf(node, "transfer", BarePrefix::Accept);
  return kind && kind->transfer.read ? kind->transfer.read(node) : nullptr;
}

}  // namespace epp

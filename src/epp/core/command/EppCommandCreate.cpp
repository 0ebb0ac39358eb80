/*
 * Writes a create command around its object, and reads one by trying the element's children in
 * turn until one yields an object.
 */
#include "epp/core/command/EppCommandCreate.hpp"

#include <memory>

#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/detail/ElementReader.hpp"

namespace epp {

DOM_Element EppCommandCreate::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag, getObject());
}

EppCommandCreate* EppCommandCreate::fromXML(const DOM_Node& node) {
  auto command = std::make_unique<EppCommandCreate>();
  for (const auto& child : ElementReader(node)) {
    const ObjectKind* kind = kindOf(child.node, "create", BarePrefix::Accept);
    if (kind) command->object_.adopt(kind->readObject(child.node));
    // A child of a known kind may still give no object, so the object is tested and not the kind.
    if (command->getObject()) return command.release();
  }
  return nullptr;
}

}  // namespace epp

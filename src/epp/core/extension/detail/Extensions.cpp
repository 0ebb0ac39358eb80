/*
 * Turns a message's list of extensions into one <extension> element and back. Both directions
 * treat the unspec extension apart from the EppExtension family, because its own element is called
 * "extension" too.
 */
#include "epp/core/extension/detail/Extensions.hpp"

#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/extension/EppExtension.hpp"
#include "epp/core/extension/EppUnspec.hpp"

namespace epp {
namespace {

// The unspec type is ruled out first, so it gets its tag from the caller whatever instanceOf says
// of it.
bool namesItself(const EppEntity& entity) {
  return entity.getEntityType() != EppEntity::TYPE_EppExtensionUnspec &&
         entity.instanceOf(EppEntity::TYPE_EppExtension);
}

EppEntity* readExtension(const DOM_Node& node) {
  if (node.nameView() == u"ombrelin:extension") return EppUnspec::fromXML(node);
  return EppExtension::fromXML(node);
}

}  // namespace

void writeExtensions(DOM_Document& doc, DOM_Element parent,
                     const ValueVectorOf<EppEntity*>* extensions) {
  if (!extensions) return;
  ElementWriter block(doc, "extension");
  for (const EppEntity* entity : *extensions) {
    if (entity) block.entity(namesItself(*entity) ? nullptr : "extension", entity);
  }
  // The block is filled before it is attached, so a list that writes nothing leaves no empty
  // <extension> behind.
  ElementWriter(doc, parent).appendUnlessEmpty(block);
}

void readExtensions(const ElementReader& children, OwnedList<EppEntity>& extensions) {
  for (const auto& child : children.within("extension")) {
    // An unknown extension reads as null and is dropped without an error.
    if (EppEntity* entity = readExtension(child.node)) extensions.adopt(entity);
  }
}

}  // namespace epp

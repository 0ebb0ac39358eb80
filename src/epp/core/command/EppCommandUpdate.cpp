/*
 * Dispatches update operations to the object's class and converts the status lists that such
 * commands share.
 */
#include "epp/core/command/EppCommandUpdate.hpp"

#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

void EppCommandUpdate::statusToXML(DOM_Document& doc, DOM_Element parent,
                                   const ValueVectorOf<EppStatus>* list) {
  ElementWriter(doc, parent).each("status", list);
}

// Both "domain:status" and plain "status" match, since the known object prefixes are dropped.
// Entries already in the list stay.
void EppCommandUpdate::statusFromXML(const DOM_Node& parent, ValueVectorOf<EppStatus>* list) {
  ElementReader(parent, OBJECT_PREFIXES).entities("status", *list);
}

EppCommandUpdate* EppCommandUpdate::fromXML(const DOM_Node& node) {
  return readObjectCommand(node, "update", &ObjectKind::update, BarePrefix::Accept);
}

}  // namespace epp

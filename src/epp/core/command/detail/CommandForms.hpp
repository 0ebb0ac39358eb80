#pragma once

#include <memory>

#include "epp/core/command/EppCommandCheck.hpp"
#include "epp/core/command/EppCommandRenew.hpp"
#include "epp/core/command/EppCommandUpdate.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/EppPeriod.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

// The logic that sister commands share. A writer that takes the object's element appends to it and
// returns it.

DOM_Element writeCheck(const EppCommandCheck& command, DOM_Document& doc, const DOMString& tag,
                       const ObjectNames& names);

template <class T>
std::unique_ptr<T> readCheck(const DOM_Node& node, const ObjectNames& names) {
  auto command = std::make_unique<T>();
  ElementReader(node, names.prefix).texts(names.identifier, *command->get());
  return command;
}

/// The last value of an attribute on an identifier that has a text; `fallback` names the attribute
/// and holds its default.
DOMString identifierAttribute(const ElementReader& children, const ObjectNames& names,
                              const Attribute& fallback);

ElementWriter writeRenewal(const EppCommandRenew& command, ElementWriter element);

template <class T>
std::unique_ptr<T> readRenew(const DOM_Node& node, const ObjectNames& names) {
  const ElementReader children(node, names.prefix);
  auto command = std::make_unique<T>(children.text(names.identifier),
                                     children.date("curExpDate", Pick::Last, true));
  command->setPeriod(children.entity<EppPeriod>("period").get());
  return command;
}

/// For the updates whose <add> and <rem> hold nothing but statuses.
ElementWriter writeStatusBlocks(const EppCommandUpdate& command, DOM_Document& doc,
                                ElementWriter element);

/// Reads the identifier and the statuses of the blocks that follow it.
template <class T>
Identified<T> readUpdate(const DOM_Node& node, const ObjectNames& names, Pick rule) {
  Identified<T> update = readIdentified<T>(node, names, rule);
  for (const auto& [name, block] : update.rest) {
    if (name == "add") T::statusFromXML(block, update.entity->getStatusAdded());
    if (name == "rem") T::statusFromXML(block, update.entity->getStatusRemoved());
  }
  return update;
}

}  // namespace epp

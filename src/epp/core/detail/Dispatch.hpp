#pragma once

#include <span>
#include <string_view>

#include "epp/core/detail/ElementReader.hpp"

namespace epp {

// The look-ups through which the core reaches the classes of the mappings above it. The tables
// themselves are constants in dispatch/.

class EppCommandCheck;
class EppCommandDelete;
class EppCommandInfo;
class EppCommandRenew;
class EppCommandTransfer;
class EppCommandUpdate;
class EppExtension;
class EppObject;
class EppResponseData;

/// Returns a new entity, or null.
template <class Base>
using Reader = Base* (*)(const DOM_Node&);

/// One command of one object kind. Both functions are null where the kind has no such command.
template <class Base>
struct CommandClass {
  Reader<Base> read = nullptr;
  Base* (*make)(const DOMString& identifier, const DOMString& clTRID) = nullptr;
};

struct ObjectKind {
  int kind;
  std::string_view prefix;
  Reader<EppObject> readObject;
  CommandClass<EppCommandCheck> check;
  CommandClass<EppCommandDelete> remove;
  CommandClass<EppCommandInfo> info;
  CommandClass<EppCommandUpdate> update;
  CommandClass<EppCommandRenew> renew;
  CommandClass<EppCommandTransfer> transfer;
};

/// The reader of the elements with this name as written.
template <class Base>
struct NamedClass {
  std::string_view name;
  Reader<Base> read;
};

std::span<const ObjectKind> objectKinds();
std::span<const NamedClass<EppResponseData>> payloadClasses();
std::span<const NamedClass<EppExtension>> extensionClasses();

/// The reader of T in the shape that the tables hold.
template <class T, class Base>
Base* readAs(const DOM_Node& node) {
  return T::fromXML(node);
}

/// Null when the table has no row for `name`.
template <class Base>
Reader<Base> findReader(std::span<const NamedClass<Base>> table, ElementName name) {
  for (const auto& row : table) {
    if (name == row.name) return row.read;
  }
  return nullptr;
}

/// Whether an object's element may be named by its prefix alone, <domain> for <domain:info>.
enum class BarePrefix { Refuse, Accept };

/// The kind whose element for `operation` this is; null when it is none's.
const ObjectKind* kindOf(const DOM_Node& element, std::string_view operation, BarePrefix bare);

/// Reads an operation element such as <info>. The first child that belongs to a kind with such a
/// command decides, even if its reader returns null.
template <class Base>
Base* readObjectCommand(const DOM_Node& node, std::string_view operation,
                        CommandClass<Base> ObjectKind::*column, BarePrefix bare) {
  for (const auto& child : ElementReader(node)) {
    const ObjectKind* kind = kindOf(child.node, operation, bare);
    if (kind && (kind->*column).read) return (kind->*column).read(child.node);
  }
  return nullptr;
}

}  // namespace epp

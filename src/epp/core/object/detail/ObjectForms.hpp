#pragma once

#include <memory>
#include <utility>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

// What the objects, commands and payloads of all mappings have in common.

struct Attribute {
  const char* name = nullptr;
  DOMString value;
};

/// Starts <prefix:tag> with the identifier element, which carries `attribute` if that is set.
ElementWriter objectElement(DOM_Document& doc, const DOMString& tag, const ObjectNames& names,
                            const DOMString& identifier, const Attribute& attribute = {});

/// Reads the fields of EppObject, with the mapping's own rule for a repeated <authInfo>.
void readCommonFields(EppObject& object, const ElementReader& children, Pick authInfoRule);

template <class T>
struct Identified {
  /// Null when there is no identifier.
  std::unique_ptr<T> entity;
  ElementReader all;
  /// What follows the first identifier that counts. Most readers ignore what stands before it.
  ElementReader rest;
};

/// Makes a T from the identifier that `rule` picks among the children of `node`.
template <class T>
Identified<T> readIdentified(const DOM_Node& node, const ObjectNames& names, Pick rule) {
  ElementReader all(node, names.prefix);
  const bool takesAny = rule == Pick::First || rule == Pick::Last;
  const DOM_Node first = all.find(names.identifier, takesAny ? Pick::First : Pick::FirstUsable);
  auto entity = first.isNull() ? nullptr : std::make_unique<T>(all.text(names.identifier, rule));
  ElementReader rest = all.after(first);
  return {std::move(entity), std::move(all), std::move(rest)};
}

/// The values of the entries whose key is `key`; null when there are none or either is null.
template <class T, class Getter>
std::unique_ptr<ValueVectorOf<DOMString>> valuesWhere(const ValueVectorOf<T>* list, Getter getKey,
                                                      const DOMString& key, Getter getValue) {
  if (!list || key.isNull()) return nullptr;
  auto values = std::make_unique<ValueVectorOf<DOMString>>();
  for (const T& entry : *list) {
    if ((entry.*getKey)() == key) values->addElement((entry.*getValue)());
  }
  return values->empty() ? nullptr : std::move(values);
}

}  // namespace epp

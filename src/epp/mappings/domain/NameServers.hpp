#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/OwnedList.hpp"
#include "epp/mappings/domain/EppHostAttribute.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

enum class EmptyText;

/// The contents of <ns>, as held by a domain and by each side of its update: host names or host
/// attributes. Either list may be absent. Where both have entries, only the names are written.
struct NameServers {
  Owned<ValueVectorOf<DOMString>> names;
  OwnedList<EppHostAttribute> attributes;

  /// These append in one form and discard the list of the other. The second takes ownership and
  /// ignores null.
  void put(const DOMString& name);
  void put(EppHostAttribute* attribute);

  /// These append one <ns> to `parent`, unless it would be empty.
  void toXML(DOM_Document& doc, DOM_Element parent) const;
  static void toXML(DOM_Document& doc, DOM_Element parent, const ValueVectorOf<DOMString>* list);
  static void toXML(DOM_Document& doc, DOM_Element parent,
                    const ValueVectorOf<EppHostAttribute*>* list);

  /// Puts the contents of every <ns> child of `parent`.
  void fromXML(const DOM_Node& parent, EmptyText emptyNames);
};

}  // namespace epp

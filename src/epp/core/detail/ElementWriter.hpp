#pragma once

#include <ctime>
#include <type_traits>

#include "epp/core/EppEntity.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// Fills one element, child by child. Whatever is unset (a null text or pointer, a time of 0) is
/// left out, so a class's writer is simply the list of its fields.
class ElementWriter {
 public:
  /// Goes on filling an element that exists.
  ElementWriter(DOM_Document& doc, const DOM_Element& element) : doc_(doc), element_(element) {}

  /// Starts a plain element, which prints with the prefix of its nearest prefixed ancestor.
  ElementWriter(DOM_Document& doc, const DOMString& tag)
      : ElementWriter(doc, doc.createElement(tag)) {}

  /// Starts <prefix:tag> with its namespace declarations.
  ElementWriter(DOM_Document& doc, const DOMString& prefix, const DOMString& tag);

  /// Starts the <epp> root of a message.
  static ElementWriter envelope(DOM_Document& doc) { return {doc, "epp", DOMString()}; }

  operator DOM_Element() const { return element_; }

  ElementWriter& attribute(const char* name, const DOMString& value);

  /// Sets the element's own text.
  ElementWriter& content(const DOMString& text);

  /// Appends an empty element and returns the writer of that.
  ElementWriter child(const DOMString& name);

  ElementWriter& append(const DOM_Element& child);
  ElementWriter& appendUnlessEmpty(const DOM_Element& block);

  ElementWriter& text(const char* name, const DOMString& value);
  ElementWriter& number(const char* name, int value);
  ElementWriter& flag(const char* name, const bool* value);
  ElementWriter& date(const char* name, std::time_t value, bool dateOnly = false);
  ElementWriter& entity(const DOMString& name, const EppEntity* value);

  /// Appends a child for every entry of a list of texts, entities or pointers to entities. A null
  /// text gives an empty element, a null pointer nothing.
  template <class T>
  ElementWriter& each(const char* name, const ValueVectorOf<T>* list) {
    if (!list || list->empty()) return *this;
    const DOMString tag = name;
    for (const T& entry : *list) {
      if constexpr (std::is_same_v<T, DOMString>) {
        child(tag).content(entry);
      } else if constexpr (std::is_pointer_v<T>) {
        entity(tag, entry);
      } else {
        entity(tag, &entry);
      }
    }
    return *this;
  }

 private:
  DOM_Document& doc_;
  DOM_Element element_;
};

/// Null for an empty text: for the fields where empty counts as unset.
inline DOMString unlessEmpty(const DOMString& text) { return text.empty() ? DOMString() : text; }

}  // namespace epp

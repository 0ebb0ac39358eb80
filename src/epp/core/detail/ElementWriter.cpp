/*
 * Builds an element through chained calls that mostly return the same writer, while child moves on
 * to the new element. Null means unset and is skipped; an empty text still produces its element or
 * attribute.
 */
#include "epp/core/detail/ElementWriter.hpp"

#include <string>

#include "epp/core/EppUtil.hpp"

namespace epp {

ElementWriter::ElementWriter(DOM_Document& doc, const DOMString& prefix, const DOMString& tag)
    : ElementWriter(doc, EppUtil::createElementNS(doc, prefix, tag)) {}

ElementWriter& ElementWriter::attribute(const char* name, const DOMString& value) {
  if (!value.isNull()) element_.setAttribute(name, value);
  return *this;
}

// Adds no text node for an empty text, so the element stays childless.
ElementWriter& ElementWriter::content(const DOMString& text) {
  if (!text.empty()) element_.appendChild(doc_.createTextNode(text));
  return *this;
}

ElementWriter ElementWriter::child(const DOMString& name) {
  ElementWriter writer(doc_, name);
  append(writer);
  return writer;
}

ElementWriter& ElementWriter::append(const DOM_Element& child) {
  element_.appendChild(child);
  return *this;
}

// Looks only for a first child, so a block holding one empty element is still appended.
ElementWriter& ElementWriter::appendUnlessEmpty(const DOM_Element& block) {
  return block.getFirstChild().isNull() ? *this : append(block);
}

ElementWriter& ElementWriter::text(const char* name, const DOMString& value) {
  if (!value.isNull()) child(name).content(value);
  return *this;
}

// An int has no unset state, so 0 is written too.
ElementWriter& ElementWriter::number(const char* name, int value) {
  return text(name, std::to_string(value));
}

// The pointer gives three states: null writes nothing, otherwise "true" or "false".
ElementWriter& ElementWriter::flag(const char* name, const bool* value) {
  return value ? text(name, *value ? "true" : "false") : *this;
}

ElementWriter& ElementWriter::date(const char* name, std::time_t value, bool dateOnly) {
  if (value != 0) child(name).element_.appendChild(EppUtil::createTextNode(doc_, value, dateOnly));
  return *this;
}

ElementWriter& ElementWriter::entity(const DOMString& name, const EppEntity* value) {
  return value ? append(value->toXML(doc_, name)) : *this;
}

}  // namespace epp

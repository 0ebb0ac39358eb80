/*
 * Writes and reads an extension whose one free text sits in an <unspec> child of an element with
 * the ombrelin prefix.
 */
#include "epp/core/extension/EppUnspec.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppUnspec::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter extension(doc, "ombrelin", tag);
  extension.child("unspec").content(value_);
  return extension;
}

EppUnspec* EppUnspec::fromXML(const DOM_Node& node) {
  return new EppUnspec(ElementReader(node, "ombrelin").text("unspec"));
}

}  // namespace epp

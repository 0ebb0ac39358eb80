#pragma once

#include "epp/xml/DOM.hpp"
#include "epp/xml/DOMString.hpp"

namespace epp {

/// The printer behind EppUtil::toString: one blank of indentation a level, and every element
/// without a prefix of its own printed with that of its nearest prefixed ancestor.
class EppWriter {
 public:
  /// Appends a document, an element or a text node to the output; other nodes print nothing.
  void print(const DOM_Node& node, int depth, const DOMString& prefix);

  /// Appends `text` to `out` with <, >, & and the double quote escaped.
  static void normalize(DOMString& out, const DOMString& text);

  const DOMString& getOutput() const { return output_; }

 private:
  void printElement(const DOM_Node& element, int depth, const DOMString& inherited);
  void printAttributes(const DOM_NamedNodeMap& attributes);
  void indent(int depth);

  DOMString output_{""};
};

}  // namespace epp

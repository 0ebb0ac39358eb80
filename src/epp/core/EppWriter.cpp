/*
 * Walks a DOM tree depth first and appends its text form to one growing string. print chooses by
 * node type, and printElement calls it back for the children, handing down the nearest prefix and
 * a depth one greater. The output is never cleared, so a second print on the same writer adds to
 * the first.
 */
#include "epp/core/EppWriter.hpp"

#include <cstddef>
#include <string_view>

namespace epp {
namespace {

// An empty result means that the character is printed as it is. The apostrophe needs no entity
// because printAttributes puts values in double quotes.
std::u16string_view entityFor(char16_t c) {
  switch (c) {
    case u'<':
      return u"&lt;";
    case u'>':
      return u"&gt;";
    case u'&':
      return u"&amp;";
    case u'"':
      return u"&quot;";
    default:
      return {};
  }
}

// Copies plain runs whole; `copied` is the index of the first character not yet written. For "a&b"
// the ampersand at 1 writes the run "a" and its entity and sets `copied` to 2, and the last line
// adds "b". `text` must not view `out`, which changes while `text` is still being read.
void appendEscaped(DOMString& out, std::u16string_view text) {
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::u16string_view entity = entityFor(text[i]);
    if (entity.empty()) continue;
    out += text.substr(copied, i - copied);
    out += entity;
    copied = i + 1;
  }
  out += text.substr(copied);
}

}  // namespace

void EppWriter::normalize(DOMString& out, const DOMString& text) {
  // Works on a copy, since `text` may be `out` itself.
  appendEscaped(out, DOMString(text).view());
}

void EppWriter::print(const DOM_Node& node, int depth, const DOMString& prefix) {
  switch (node.getNodeType()) {
    case DOM_Node::DOCUMENT_NODE:
      output_ += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
      for (const DOM_Node child : node.getChildNodes()) print(child, depth, prefix);
      break;
    case DOM_Node::ELEMENT_NODE:
      printElement(node, depth, prefix);
      break;
    case DOM_Node::TEXT_NODE:
      appendEscaped(output_, node.valueView());
      break;
    default:
      break;
  }
}

void EppWriter::printElement(const DOM_Node& element, int depth, const DOMString& inherited) {
  const DOMString own = element.getPrefix();
  // An element without a prefix takes the inherited one: period inside domain:create prints as
  // domain:period. Both tags use this, so they match.
  const auto printName = [&] {
    if (own.isNull() && !inherited.isNull()) {
      output_ += inherited;
      output_ += u":";
    }
    output_ += element.nameView();
  };

  indent(depth);
  output_ += u"<";
  printName();
  printAttributes(element.getAttributes());

  const DOM_Node first = element.getFirstChild();
  if (first.isNull()) {
    output_ += u"/>\n";
    return;
  }
  // The first child alone decides the layout. A line break or blanks next to a text would become
  // part of its value when read back.
  const bool onOneLine = first.getNodeType() == DOM_Node::TEXT_NODE;
  output_ += onOneLine ? u">" : u">\n";
  for (const DOM_Node child : element.getChildNodes()) {
    print(child, depth + 1, own.isNull() ? inherited : own);
  }
  if (!onOneLine) indent(depth);
  output_ += u"</";
  printName();
  output_ += u">\n";
}

// Xerces-C lists attributes by name. "op" goes first all the same, so that a poll states its
// operation before the message that it applies to.
void EppWriter::printAttributes(const DOM_NamedNodeMap& attributes) {
  for (const bool leading : {true, false}) {
    for (std::size_t i = 0; i < attributes.getLength(); ++i) {
      const DOM_Node attribute = attributes.item(i);
      if ((attribute.nameView() == u"op") != leading) continue;
      output_ += u" ";
      output_ += attribute.nameView();
      output_ += u"=\"";
      appendEscaped(output_, attribute.valueView());
      output_ += u"\"";
    }
  }
}

void EppWriter::indent(int depth) {
  for (int level = 0; level < depth; ++level) output_ += u" ";
}

}  // namespace epp

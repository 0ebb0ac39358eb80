/*
 * Wraps Xerces-C's DOM in handles that can be null. Reading through a null handle gives a null or
 * empty result, while changing or creating nodes goes through required, which throws instead.
 * Names and values on their way in pass through Terminated. Only DOM_Document keeps the memory
 * alive; the other handles and the views point into it and must not outlast it.
 */
#include "epp/xml/DOM.hpp"

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <string>
#include <type_traits>

namespace epp {
namespace {

// Terminated and viewOf pass pointers between the two types without any conversion.
static_assert(std::is_same_v<XMLCh, char16_t>, "Xerces-C must be built with char16_t as XMLCh");

// A text as the NUL-terminated argument that Xerces-C wants. A NUL inside the text would cut it
// short and turn one name into another, so it becomes U+FFFF, which XML forbids just as much.
class Terminated {
 public:
  // Keeps only a view, so the DOMString must outlive this object, as it does when this is a
  // temporary in a call's arguments.
  explicit Terminated(const DOMString& text) : text_(text.view()) {
    if (text_.find(u'\0') != text_.npos) {
      copy_ = text_;
      std::replace(copy_.begin(), copy_.end(), u'\0', u'\xFFFF');
    }
  }

  // An empty copy_ means that nothing was replaced, since a text with a NUL in it is never empty.
  // The original characters are then passed on, which relies on DOMString keeping a NUL behind
  // them.
  operator const XMLCh*() const { return copy_.empty() ? text_.data() : copy_.c_str(); }

 private:
  std::u16string_view text_;
  std::u16string copy_;
};

// A view cannot be built from a null pointer, so an absent text becomes the empty one.
std::u16string_view viewOf(const XMLCh* text) { return text ? text : u""; }

template <class Node>
Node& required(Node* node) {
  if (!node) throw DOM_DOMException(DOM_DOMException::INVALID_STATE_ERR);
  return *node;
}

}  // namespace

// No DOM node has type 0, so comparing the type also rules out a null handle.
int DOM_Node::getNodeType() const { return node_ ? node_->getNodeType() : 0; }

DOMString DOM_Node::getNodeName() const {
  return DOMString::fromUtf16(node_ ? node_->getNodeName() : nullptr);
}

DOMString DOM_Node::getNodeValue() const {
  return DOMString::fromUtf16(node_ ? node_->getNodeValue() : nullptr);
}

DOMString DOM_Node::getPrefix() const {
  return DOMString::fromUtf16(node_ ? node_->getPrefix() : nullptr);
}

std::u16string_view DOM_Node::nameView() const {
  return viewOf(node_ ? node_->getNodeName() : nullptr);
}

std::u16string_view DOM_Node::localNameView() const {
  // Empty for a node made by createElement, to which the DOM gives no local name; nameView still
  // has its name.
  return viewOf(node_ ? node_->getLocalName() : nullptr);
}

std::u16string_view DOM_Node::valueView() const {
  return viewOf(node_ ? node_->getNodeValue() : nullptr);
}

DOM_Node DOM_Node::getParentNode() const {
  return DOM_Node(node_ ? node_->getParentNode() : nullptr);
}

DOM_Node DOM_Node::getFirstChild() const {
  return DOM_Node(node_ ? node_->getFirstChild() : nullptr);
}

DOM_Node DOM_Node::getNextSibling() const {
  return DOM_Node(node_ ? node_->getNextSibling() : nullptr);
}

DOM_NodeList DOM_Node::getChildNodes() const { return DOM_NodeList(*this); }

DOM_NamedNodeMap DOM_Node::getAttributes() const {
  return DOM_NamedNodeMap(node_ ? node_->getAttributes() : nullptr);
}

void DOM_Node::appendChild(const DOM_Node& child) {
  // The child is tested first, so a null child is ignored even on a null parent, whereas a real
  // child on a null parent throws.
  if (child.node_) required(node_).appendChild(child.node_);
}

std::size_t DOM_NamedNodeMap::getLength() const { return map_ ? map_->getLength() : 0; }

DOM_Node DOM_NamedNodeMap::item(std::size_t index) const {
  return DOM_Node(map_ ? map_->item(index) : nullptr);
}

// The casts to DOMElement below rely on this test: the handle holds either an element or null.
DOM_Element::DOM_Element(const DOM_Node& node)
    : DOM_Node(node.getNodeType() == ELEMENT_NODE ? node : DOM_Node()) {}

DOMString DOM_Element::getAttribute(const DOMString& name) const {
  const auto* element = static_cast<const xercesc::DOMElement*>(node_);
  // Xerces-C returns an empty string for a missing attribute, and viewOf gives a null handle the
  // same answer.
  return DOMString(viewOf(element ? element->getAttribute(Terminated(name)) : nullptr));
}

void DOM_Element::setAttribute(const DOMString& name, const DOMString& value) {
  required(static_cast<xercesc::DOMElement*>(node_))
      .setAttribute(Terminated(name), Terminated(value));
}

void DOM_Attr::setValue(const DOMString& value) { required(node_).setNodeValue(Terminated(value)); }

DOM_Document::DOM_Document(xercesc::DOMDocument* document) : DOM_Node(document) {
  // A shared_ptr given a null pointer and a deleter would still call the deleter, hence the test.
  // The document has to be freed by release, not by delete.
  if (document) document_.reset(document, [](xercesc::DOMDocument* last) { last->release(); });
}

DOM_Document DOM_Document::createDocument() {
  // Xerces-C must be initialized by now. The new document is empty, so getDocumentElement gives a
  // null handle until an element is appended.
  return DOM_Document(xercesc::DOMImplementation::getImplementation()->createDocument());
}

DOM_Element DOM_Document::getDocumentElement() const {
  return DOM_Element(DOM_Node(document_ ? document_->getDocumentElement() : nullptr));
}

DOM_Element DOM_Document::createElement(const DOMString& name) {
  // The DOM throws for an invalid name, which includes one that held a NUL and arrives with U+FFFF
  // in its place.
  return DOM_Element(DOM_Node(required(document_.get()).createElement(Terminated(name))));
}

DOM_Element DOM_Document::createElementNS(const DOMString& uri, const DOMString& qualifiedName) {
  return DOM_Element(DOM_Node(
      required(document_.get()).createElementNS(Terminated(uri), Terminated(qualifiedName))));
}

DOM_Attr DOM_Document::createAttribute(const DOMString& name) {
  return DOM_Attr(required(document_.get()).createAttribute(Terminated(name)));
}

DOM_Text DOM_Document::createTextNode(const DOMString& text) {
  // Like the other nodes created here, it has no parent until it is appended, but its memory
  // belongs to the document either way and goes when that is released.
  return DOM_Text(required(document_.get()).createTextNode(Terminated(text)));
}

}  // namespace epp

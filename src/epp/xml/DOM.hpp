#pragma once

#include <xercesc/dom/DOMException.hpp>

#include <cstddef>
#include <memory>
#include <string_view>

#include "epp/xml/DOMString.hpp"

namespace XERCES_CPP_NAMESPACE {
class DOMDocument;
class DOMNamedNodeMap;
class DOMNode;
}  // namespace XERCES_CPP_NAMESPACE

namespace epp {

/// Thrown when the DOM rejects a name, and when a null handle is asked to change or create a node.
using DOM_DOMException = xercesc::DOMException;

class DOM_NamedNodeMap;
class DOM_NodeList;

/// A one-pointer handle on a node of a Xerces-C document. It owns nothing and is valid as long as
/// its document. A null handle is safe to ask: it has no name, no value and no children.
class DOM_Node {
 public:
  enum NodeType { ELEMENT_NODE = 1, TEXT_NODE = 3, CDATA_SECTION_NODE = 4, DOCUMENT_NODE = 9 };

  DOM_Node() = default;
  explicit DOM_Node(xercesc::DOMNode* node) : node_(node) {}

  bool isNull() const { return node_ == nullptr; }

  /// The DOM's code for the kind of node; 0 for a null handle.
  int getNodeType() const;

  /// The name as written, with its prefix.
  DOMString getNodeName() const;
  DOMString getNodeValue() const;

  /// Null unless the node was created or parsed with namespaces.
  DOMString getPrefix() const;

  /// The document's own characters, not copied; empty where the node has none.
  std::u16string_view nameView() const;
  std::u16string_view localNameView() const;
  std::u16string_view valueView() const;

  DOM_Node getParentNode() const;
  DOM_Node getFirstChild() const;
  DOM_Node getNextSibling() const;
  DOM_NodeList getChildNodes() const;
  DOM_NamedNodeMap getAttributes() const;

  /// A null child is ignored.
  void appendChild(const DOM_Node& child);

  friend bool operator==(const DOM_Node&, const DOM_Node&) = default;

 protected:
  xercesc::DOMNode* node_ = nullptr;
};

/// The children of a node, as a range.
class DOM_NodeList {
 public:
  class Iterator {
   public:
    explicit Iterator(const DOM_Node& node) : node_(node) {}
    DOM_Node operator*() const { return node_; }
    Iterator& operator++() { return *this = Iterator(node_.getNextSibling()); }
    friend bool operator==(const Iterator&, const Iterator&) = default;

   private:
    DOM_Node node_;
  };

  explicit DOM_NodeList(const DOM_Node& parent) : parent_(parent) {}

  Iterator begin() const { return Iterator(parent_.getFirstChild()); }
  Iterator end() const { return Iterator(DOM_Node()); }

 private:
  DOM_Node parent_;
};

/// The attributes of an element.
class DOM_NamedNodeMap {
 public:
  explicit DOM_NamedNodeMap(const xercesc::DOMNamedNodeMap* map) : map_(map) {}

  std::size_t getLength() const;

  /// The null node past the end.
  DOM_Node item(std::size_t index) const;

 private:
  const xercesc::DOMNamedNodeMap* map_;
};

class DOM_Element : public DOM_Node {
 public:
  DOM_Element() = default;

  /// Null unless `node` is an element.
  explicit DOM_Element(const DOM_Node& node);

  /// An attribute that the element does not carry reads as the empty text.
  DOMString getAttribute(const DOMString& name) const;
  void setAttribute(const DOMString& name, const DOMString& value);
};

class DOM_Attr : public DOM_Node {
 public:
  using DOM_Node::DOM_Node;

  void setValue(const DOMString& value);
};

class DOM_Text : public DOM_Node {
 public:
  using DOM_Node::DOM_Node;
};

/// A handle that shares the ownership of a document. The last one releases it, which must happen
/// before Xerces-C is terminated.
class DOM_Document : public DOM_Node {
 public:
  DOM_Document() = default;

  /// Takes ownership of `document`, which may be null.
  explicit DOM_Document(xercesc::DOMDocument* document);

  // Declared so that moving copies too: a handle never points at a document that it has let go.
  DOM_Document(const DOM_Document&) = default;
  DOM_Document& operator=(const DOM_Document&) = default;

  static DOM_Document createDocument();

  DOM_Element getDocumentElement() const;

  DOM_Element createElement(const DOMString& name);
  DOM_Element createElementNS(const DOMString& uri, const DOMString& qualifiedName);
  DOM_Attr createAttribute(const DOMString& name);
  DOM_Text createTextNode(const DOMString& text);

 private:
  std::shared_ptr<xercesc::DOMDocument> document_;
};

}  // namespace epp

/*
 * Indexes an element's child elements by name and converts their texts, dates and attributes. The
 * constructor gathers the children once, in document order, and the look-ups then work on that
 * list. Single values go through pick, which applies the rule for repeated names and yields an
 * empty value when nothing fits.
 */
#include "epp/core/detail/ElementReader.hpp"

#include <cstdlib>
#include <limits>

#include "epp/core/EppUtil.hpp"

namespace epp {

// A local name comes without a prefix, so prefix checks matter only for nodes that lack one.
ElementName::ElementName(const DOM_Node& node) : text_(node.localNameView()) {
  if (text_.empty()) text_ = node.nameView();
}

// The size test comes first to keep the index in range. For "domain:info" and "domain", 11 exceeds
// 6 and position 6 holds the colon.
bool ElementName::hasPrefix(std::string_view prefix) const {
  return text_.size() > prefix.size() && text_[prefix.size()] == u':' &&
         ElementName(text_.substr(0, prefix.size())) == prefix;
}

ElementName ElementName::without(Prefixes prefixes) const {
  for (const std::string_view prefix : prefixes) {
    if (hasPrefix(prefix)) return ElementName(text_.substr(prefix.size() + 1));
  }
  return *this;
}

ElementReader::ElementReader(const DOM_Node& element, Prefixes prefixes) {
  addChildrenOf(element, prefixes);
}

void ElementReader::addChildrenOf(const DOM_Node& element, Prefixes prefixes) {
  for (const DOM_Node node : element.getChildNodes()) {
    if (node.getNodeType() == DOM_Node::ELEMENT_NODE)
      children_.push_back({ElementName(node).without(prefixes), node});
  }
}

DOM_Node ElementReader::find(std::string_view name, Pick rule) const {
  return pick(
      name, rule, [](const DOM_Node& node) { return node; },
      [](const DOM_Node& node) { return !EppUtil::getText(node).empty(); });
}

std::vector<DOM_Node> ElementReader::named(std::string_view name) const {
  std::vector<DOM_Node> nodes;
  for (const Child& child : children_) {
    if (child.name == name) nodes.push_back(child.node);
  }
  return nodes;
}

// If the child isn't in this reader, the result has no children.
ElementReader ElementReader::after(const DOM_Node& child) const {
  ElementReader rest;
  const auto position = std::ranges::find(children_, child, &Child::node);
  if (position != end()) rest.children_.assign(position + 1, end());
  return rest;
}

ElementReader ElementReader::within(std::string_view name, Prefixes prefixes) const {
  ElementReader contents;
  for (const DOM_Node& block : named(name)) contents.addChildrenOf(block, prefixes);
  return contents;
}

DOMString ElementReader::text(std::string_view name, Pick rule) const {
  return EppUtil::getText(find(name, rule));
}

// 0 stands for no date. Under Last, a final child that reads as 0 still wins over earlier ones;
// LastUsable would go on to those.
std::time_t ElementReader::date(std::string_view name, Pick rule, bool dateOnly) const {
  return pick(
      name, rule, [dateOnly](const DOM_Node& node) { return EppUtil::getDate(node, dateOnly); },
      [](std::time_t value) { return value != 0; });
}

void ElementReader::texts(std::string_view name, ValueVectorOf<DOMString>& list,
                          EmptyText empty) const {
  for (const DOM_Node& node : named(name)) {
    DOMString value = EppUtil::getText(node);
    if (empty == EmptyText::Keep || !value.empty()) list.addElement(std::move(value));
  }
}

DOMString attributeOf(const DOM_Node& element, const char* name) {
  return DOM_Element(element).getAttribute(name);
}

// Turns empty into null because ElementWriter leaves out null values but writes empty ones.
DOMString optionalAttribute(const DOM_Node& element, const char* name) {
  DOMString value = attributeOf(element, name);
  return value.empty() ? DOMString() : value;
}

// An absent attribute reads as empty and so holds, as does "FALSE", because case matters.
bool attributeHolds(const DOM_Node& element, const char* name) {
  const DOMString value = attributeOf(element, name);
  return value != "0" && value != "f" && value != "false";
}

long toNumber(const DOMString& text) { return std::strtol(text.utf8().c_str(), nullptr, 10); }

// Clamps while still a long, before narrowing: "3000000000" gives 2147483647.
int toClampedInt(const DOMString& text) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long>(toNumber(text), Limits::min(), Limits::max()));
}

}  // namespace epp

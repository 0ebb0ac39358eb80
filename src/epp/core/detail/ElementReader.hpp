#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "epp/xml/DOM.hpp"
#include "epp/xml/DOMString.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// Namespace prefixes, without their colons.
using Prefixes = std::span<const std::string_view>;

/// For the elements that every object mapping writes under its own prefix.
inline constexpr std::string_view OBJECT_PREFIXES[] = {"contact", "domain", "host",   "svcsub",
                                                       "xriAU",   "xriINU", "xriINA", "xriISV"};

/// A view of an element's name that compares with ASCII texts.
class ElementName {
 public:
  explicit ElementName(std::u16string_view text) : text_(text) {}

  /// The node's local name if it has one, else its name as written.
  explicit ElementName(const DOM_Node& node);

  bool operator==(std::string_view name) const { return std::ranges::equal(text_, name); }

  bool hasPrefix(std::string_view prefix) const;

  /// The name less its prefix, if that is one of those given.
  ElementName without(Prefixes prefixes) const;
  ElementName without(std::string_view prefix) const { return without(Prefixes(&prefix, 1)); }

  DOMString toString() const { return DOMString(text_); }

 private:
  std::u16string_view text_;
};

/// Which child counts when several have the same name. A usable one has a text that is not empty,
/// a date other than 0, or a content that its class's reader accepts.
enum class Pick { First, Last, FirstUsable, LastUsable };

/// What a list does with a child that has no text.
enum class EmptyText { Keep, Skip };

/// The child elements of one element, each known by its name less the prefix that the reader
/// accepts. Ask it for fields by name, or walk it where the order of different children matters.
class ElementReader {
 public:
  struct Child {
    ElementName name;
    DOM_Node node;
  };

  explicit ElementReader(const DOM_Node& element, Prefixes prefixes = {});
  ElementReader(const DOM_Node& element, std::string_view prefix)
      : ElementReader(element, Prefixes(&prefix, 1)) {}

  auto begin() const { return children_.begin(); }
  auto end() const { return children_.end(); }

  /// The child that `rule` picks, judged by its text; null when there is none.
  DOM_Node find(std::string_view name, Pick rule) const;
  bool has(std::string_view name) const { return !find(name, Pick::First).isNull(); }
  std::vector<DOM_Node> named(std::string_view name) const;

  /// The children that follow `child`.
  ElementReader after(const DOM_Node& child) const;

  /// The children of every child of that name, as if they stood in one block.
  ElementReader within(std::string_view name, Prefixes prefixes = {}) const;
  ElementReader within(std::string_view name, std::string_view prefix) const {
    return within(name, Prefixes(&prefix, 1));
  }

  DOMString text(std::string_view name, Pick rule = Pick::Last) const;
  std::time_t date(std::string_view name, Pick rule = Pick::Last, bool dateOnly = false) const;

  template <class T>
  std::unique_ptr<T> entity(std::string_view name, Pick rule = Pick::Last) const {
    return pick(
        name, rule, [](const DOM_Node& node) { return std::unique_ptr<T>(T::fromXML(node)); },
        [](const std::unique_ptr<T>& value) { return value != nullptr; });
  }

  /// Appends the text of every child of that name.
  void texts(std::string_view name, ValueVectorOf<DOMString>& list,
             EmptyText empty = EmptyText::Keep) const;

  /// Appends every child of that name that its class's reader accepts. A list of pointers owns
  /// them.
  template <class Entry>
  void entities(std::string_view name, ValueVectorOf<Entry>& list) const {
    using T = std::remove_pointer_t<Entry>;
    for (const Child& child : children_) {
      std::unique_ptr<T> value(child.name == name ? T::fromXML(child.node) : nullptr);
      if (!value) continue;
      if constexpr (std::is_pointer_v<Entry>) {
        list.addElement(value.get());
        static_cast<void>(value.release());
      } else {
        list.addElement(std::move(*value));
      }
    }
  }

 private:
  ElementReader() = default;

  void addChildrenOf(const DOM_Node& element, Prefixes prefixes);

  template <class Read, class Usable>
  auto pick(std::string_view name, Pick rule, Read read, Usable usable) const
      -> decltype(read(DOM_Node())) {
    const bool fromTheEnd = rule == Pick::Last || rule == Pick::LastUsable;
    const bool takesAny = rule == Pick::First || rule == Pick::Last;
    for (std::size_t i = 0; i < children_.size(); ++i) {
      const Child& child = children_[fromTheEnd ? children_.size() - 1 - i : i];
      if (child.name != name) continue;
      auto value = read(child.node);
      if (takesAny || usable(value)) return value;
    }
    return {};
  }

  std::vector<Child> children_;
};

/// The attribute's value; the empty text when the element doesn't carry it.
DOMString attributeOf(const DOM_Node& element, const char* name);

/// The attribute's value; null when it is absent or empty.
DOMString optionalAttribute(const DOM_Node& element, const char* name);

/// A yes-or-no attribute that holds unless it is exactly "0", "f" or "false".
bool attributeHolds(const DOM_Node& element, const char* name);

/// The leading decimal number of a text, as strtol reads it; 0 when there is none.
long toNumber(const DOMString& text);

/// The same, held to the range of int: a number that is too large never wraps to a small one.
int toClampedInt(const DOMString& text);

/// The low 16 bits of that number.
inline std::uint16_t toUint16(const DOMString& text) {
  return static_cast<std::uint16_t>(toNumber(text));
}

}  // namespace epp

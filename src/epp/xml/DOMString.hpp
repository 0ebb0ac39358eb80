#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace epp {

/// The text type of every entity. A string is either null (not set) or a sequence of UTF-16 code
/// units; null and empty are different values. It owns its characters, needs no initialised
/// Xerces-C and never consults the locale.
///
/// Bytes that are not valid UTF-8 are not mended. Each is kept as an unpaired surrogate, which XML
/// forbids, so a command that holds one fails its local parse and is never sent.
class DOMString {
 public:
  /// The null string.
  DOMString() = default;

  /// Decodes UTF-8. A null pointer gives the null string.
  DOMString(const char* utf8);
  DOMString(const std::string& utf8);

  explicit DOMString(std::u16string_view utf16) : units_(utf16) {}

  /// Copies a NUL-terminated text of Xerces-C. A null pointer gives the null string.
  static DOMString fromUtf16(const char16_t* utf16);

  bool isNull() const { return !units_; }

  /// True for the null string as well.
  bool empty() const { return view().empty(); }

  /// The number of UTF-16 code units.
  std::size_t length() const { return view().size(); }

  /// The code units, valid until the string changes. A NUL follows them.
  std::u16string_view view() const { return units_ ? std::u16string_view(*units_) : u""; }

  /// The text as UTF-8, empty for the null string. Invalid bytes come back as they were given.
  std::string utf8() const;

  /// Appending nothing leaves a null string null.
  DOMString& operator+=(std::u16string_view tail);
  DOMString& operator+=(const DOMString& tail) { return *this += tail.view(); }

  friend bool operator==(const DOMString&, const DOMString&) = default;

 private:
  std::optional<std::u16string> units_;
};

inline DOMString operator+(DOMString head, const DOMString& tail) {
  head += tail;
  return head;
}

/// Writes the text as UTF-8.
std::ostream& operator<<(std::ostream& out, const DOMString& text);

}  // namespace epp

/*
 * Converts between UTF-8 bytes and the UTF-16 units that a DOMString holds. The constructors go
 * through decode, which takes one character at a time and turns a byte it cannot read into an
 * unpaired low surrogate. utf8() undoes both steps, so even invalid input comes back byte for
 * byte.
 */
#include "epp/xml/DOMString.hpp"

#include <ostream>

namespace epp {
namespace {

constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;

bool isHighSurrogate(char32_t c) { return (c & ~0x3FFU) == HIGH_SURROGATE; }
bool isLowSurrogate(char32_t c) { return (c & ~0x3FFU) == LOW_SURROGATE; }

// An invalid byte, always 0x80 or above, is held as the low surrogate 0xDC00 + byte.
bool isEscapedByte(char32_t c) { return (c & ~0x7FU) == LOW_SURROGATE + 0x80; }

struct Decoded {
  char32_t code;
  std::size_t size;
};

// Decodes the character at the start of `bytes`, whose first byte is not ASCII.
Decoded decodeSequence(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const Decoded invalid{LOW_SURROGATE + lead, 1};
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // Continuation bytes and leads above F4 end here, as does a sequence cut short by the end of the
  // text. Only one byte is given up, so decoding resumes at the very next one.
  if (lead < 0xC0 || lead > 0xF4 || bytes.size() < size) return invalid;

  // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four bytes.
  char32_t code = lead & (0x7FU >> size);
  for (const char byte : bytes.substr(1, size - 1)) {
    if ((byte & 0xC0) != 0x80) return invalid;
    code = code << 6 | (byte & 0x3F);
  }
  const char32_t smallest = size == 2 ? 0x80 : size == 3 ? 0x800 : FIRST_SUPPLEMENTARY;
  // Overlong forms such as C0 80 would not come back as the same bytes, and encoded surrogates
  // such as ED A0 80 could be mistaken for escaped bytes.
  if (code < smallest || code > 0x10FFFF || isHighSurrogate(code) || isLowSurrogate(code)) {
    return invalid;
  }
  return {code, size};
}

std::u16string decode(std::string_view bytes) {
  std::u16string units(bytes.size(), u'\0');  // No character has more units than bytes.
  char16_t* out = units.data();
  while (!bytes.empty()) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto [code, size] = lead < 0x80 ? Decoded{lead, 1} : decodeSequence(bytes);
    if (code < FIRST_SUPPLEMENTARY) {
      *out++ = static_cast<char16_t>(code);
    } else {
      *out++ = static_cast<char16_t>(HIGH_SURROGATE + ((code - FIRST_SUPPLEMENTARY) >> 10));
      *out++ = static_cast<char16_t>(LOW_SURROGATE + (code & 0x3FF));
    }
    bytes.remove_prefix(size);
  }
  units.resize(static_cast<std::size_t>(out - units.data()));
  return units;
}

// Appends the bytes of a character beyond ASCII.
void encodeSequence(std::string& bytes, char32_t code) {
  int following = code < 0x800 ? 1 : code < FIRST_SUPPLEMENTARY ? 2 : 3;
  // The shifted 0xFF80 leaves the length marker in the low byte. For 0x20AC, `following` is 2, so
  // the marker is E0 and the bytes are E2 82 AC.
  bytes += static_cast<char>(0xFF80 >> following | code >> 6 * following);
  while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace

DOMString::DOMString(const char* utf8) {
  if (utf8) units_ = decode(utf8);
}

DOMString::DOMString(const std::string& utf8) : units_(decode(utf8)) {}

DOMString DOMString::fromUtf16(const char16_t* utf16) {
  return utf16 ? DOMString(std::u16string_view(utf16)) : DOMString();
}

std::string DOMString::utf8() const {
  const std::u16string_view units = view();
  std::string bytes;
  bytes.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    // The cast keeps the low eight bits, so 0xDCFF gives back the byte FF.
    if (unit < 0x80 || isEscapedByte(unit)) {
      bytes += static_cast<char>(unit);
    } else if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
      // The increment also steps over the low half, which would otherwise be written again by
      // itself.
      encodeSequence(bytes, FIRST_SUPPLEMENTARY + ((unit & 0x3FF) << 10 | (units[++i] & 0x3FF)));
    } else {
      encodeSequence(bytes, unit);
    }
  }
  return bytes;
}

DOMString& DOMString::operator+=(std::u16string_view tail) {
  if (units_) {
    units_->append(tail);
  } else if (!tail.empty()) {
    units_.emplace(tail);
  }
  return *this;
}

std::ostream& operator<<(std::ostream& out, const DOMString& text) { return out << text.utf8(); }

}  // namespace epp

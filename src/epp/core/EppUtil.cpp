/*
 * Holds the conversions that entities share: elements with their namespace declarations, times to
 * text and back, and the text or truth value of a node. Both public element creators end in
 * createDeclaring. The version suffix is one unsynchronized array for the whole process, so
 * setEppVersion affects every element created later and must not run while other threads create
 * them.
 */
#include "epp/core/EppUtil.hpp"

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "epp/core/EppWriter.hpp"
#include "epp/core/Time64.hpp"

namespace epp {
namespace {

constexpr const char* DATE_FORMAT = "%Y-%m-%d";
// The fraction is fixed text, and getDate stops reading before it.
constexpr const char* DATE_TIME_FORMAT = "%Y-%m-%dT%H:%M:%S.0Z";

struct Namespace {
  DOMString prefix;
  DOMString uri;
  DOMString schemaFile;
};

// Turns "domain:name" into "name" and returns a bare name as it is.
DOMString withoutPrefix(const DOMString& name) {
  const std::size_t colon = name.view().find(u':');
  return colon == std::u16string_view::npos ? name : DOMString(name.view().substr(colon + 1));
}

DOM_Element createDeclaring(DOM_Document& doc, const Namespace& ns, const DOMString& name,
                            bool declareDefault, std::string_view suffix) {
  // A null name asks for the object's top element, called by the prefix alone. With the prefix
  // "domain", the names "check" and "domain:check" both give "domain:check".
  const bool isRoot = name.isNull();
  DOM_Element element =
      doc.createElementNS(ns.uri, isRoot ? ns.prefix : ns.prefix + ":" + withoutPrefix(name));
  if (isRoot || declareDefault) element.setAttribute("xmlns", ns.uri);
  if (isRoot) {
    // Only this branch declares xsi, so for any other element the schemaLocation below relies on
    // an ancestor's declaration. An empty version selects the older schema-instance namespace.
    element.setAttribute("xmlns:xsi", suffix.empty()
                                          ? "http://www.w3.org/2000/10/XMLSchema-instance"
                                          : "http://www.w3.org/2001/XMLSchema-instance");
  } else {
    element.setAttribute("xmlns:" + ns.prefix, ns.uri);
  }
  element.setAttribute("xsi:schemaLocation", ns.uri + " " + ns.schemaFile);
  return element;
}

}  // namespace

char EppUtil::version[] = "-1.0";

void EppUtil::setEppVersion(const char* text) {
  std::string suffix = text ? text : "";
  // "1.0" becomes "-1.0", while an empty text stays empty and means names without a version.
  if (!suffix.empty() && !suffix.starts_with('-')) suffix.insert(suffix.begin(), '-');
  // The array has room for four characters and the terminator, so "-10.12" is cut to "-10.".
  version[suffix.copy(version, sizeof version - 1)] = '\0';
}

// Skips the hyphen. The pointer leads into the shared array, so a later setEppVersion changes the
// text behind it.
const char* EppUtil::getEppVersion() { return *version ? version + 1 : version; }

DOM_Element EppUtil::createElementNS(DOM_Document& doc, const DOMString& prefix,
                                     const DOMString& name, bool declareDefault) {
  // "domain" with "-1.0" gives a namespace that ends in "domain-1.0" and the schema file
  // "domain-1.0.xsd".
  const DOMString versioned = prefix + version;
  return createDeclaring(doc, {prefix, "urn:ietf:params:xml:ns:" + versioned, versioned + ".xsd"},
                         name, declareDefault, version);
}

DOM_Element EppUtil::createElementNSUnspec(DOM_Document& doc, const DOMString& binding,
                                           const DOMString& name, bool declareDefault) {
  const std::u16string_view text = binding.view();
  const std::size_t first = text.find(u' ');
  const std::size_t second = first == text.npos ? first : text.find(u' ', first + 1);
  if (second == text.npos) return {};

  // "ext urn:x ext.xsd" splits into those three parts; any further spaces stay in the last. Two
  // spaces in a row leave the URI empty, which gives a null element.
  const Namespace ns{DOMString(text.substr(0, first)),
                     DOMString(text.substr(first + 1, second - first - 1)),
                     DOMString(text.substr(second + 1))};
  if (ns.prefix.empty() || ns.uri.empty() || ns.schemaFile.empty()) return {};
  return createDeclaring(doc, ns, name, declareDefault, version);
}

DOM_Text EppUtil::createTextNode(DOM_Document& doc, std::time_t time, bool dateOnly) {
  // A negative time is read as an unsigned 32-bit count, so -1 is written as
  // 2106-02-07T06:28:15.0Z.
  const std::int64_t count = time < 0 ? std::int64_t{static_cast<std::uint32_t>(time)} : time;
  std::tm fields{};
  char text[128] = "";
  if (gmtime64_r(&count, &fields)) {
    std::strftime(text, sizeof text, dateOnly ? DATE_FORMAT : DATE_TIME_FORMAT, &fields);
  }
  return doc.createTextNode(text);
}

DOMString EppUtil::getText(const DOM_Node& node) {
  if (node.getFirstChild().isNull()) return node.getNodeValue();
  DOMString text;
  for (const DOM_Node child : node.getChildNodes()) {
    const int type = child.getNodeType();
    // Only direct text counts: "a" and "d" around a child element that holds "c" give "ad".
    if (type == DOM_Node::TEXT_NODE || type == DOM_Node::CDATA_SECTION_NODE)
      text += child.valueView();
  }
  return text;
}

bool EppUtil::getTextAsBool(const DOM_Node& node) {
  const std::string text = getText(node).utf8();
  // Compares ASCII letters without regard to case or locale. Spaces are not trimmed, so " true" is
  // false.
  const auto sameLetter = [](char c, char lower) { return c == lower || c == lower - 'a' + 'A'; };
  return text == "1" || std::ranges::equal(text, std::string_view("true"), sameLetter);
}

std::time_t EppUtil::getDate(const DOM_Node& node, bool dateOnly) {
  return getDate(getText(node).utf8().c_str(), dateOnly);
}

std::time_t EppUtil::getDate(const char* text, bool dateOnly) {
  // The fields start at zero, so a date without a time of day means midnight.
  std::tm fields{};
  const char* rest = text ? strptime(text, DATE_FORMAT, &fields) : nullptr;
  // strptime takes day 45 for day 4 and leaves the 5 unread.
  if (!rest || (*rest >= '0' && *rest <= '9')) return 0;
  // A time of day counts as far as it can be read.
  if (!dateOnly) strptime(rest, "T%H:%M:%S", &fields);
  return static_cast<std::time_t>(mktime64(&fields));
}

DOMString EppUtil::toString(const DOM_Document& doc) {
  EppWriter writer;
  writer.print(doc, 0, DOMString());
  return writer.getOutput();
}

void EppUtil::msSleep(unsigned int ms) {
  // The nanoseconds must stay below one billion, hence the split: 1500 ms is 1 s and 500,000,000
  // ns.
  const timespec duration{static_cast<std::time_t>(ms / 1000),
                          static_cast<long>(ms % 1000) * 1'000'000};
  nanosleep(&duration, nullptr);
}

}  // namespace epp

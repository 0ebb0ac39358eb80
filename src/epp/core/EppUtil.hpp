#pragma once

#include <ctime>

#include "epp/xml/DOM.hpp"
#include "epp/xml/DOMString.hpp"

namespace epp {

/// What every reader and writer needs: namespaced elements, texts, dates and printing. Any thread
/// may call these, except setEppVersion.
class EppUtil {
 public:
  EppUtil() = delete;

  /// Sets the version in every namespace and schema file name, "1.0" at first. A leading "-" is
  /// optional, 18 characters are kept, and null or empty means no version. The setting is
  /// process-wide and unguarded: make it once, before any other use of the library.
  static void setEppVersion(const char* text);

  /// The version without its "-", valid until the next setEppVersion.
  static const char* getEppVersion();

  /// Creates <prefix:name> with its namespace declarations and schema location; the default
  /// namespace is declared too if `declareDefault`. A null name gives the root form <prefix>, which
  /// also declares the xsi prefix. A prefix that `name` already has is replaced.
  static DOM_Element createElementNS(DOM_Document& doc, const DOMString& prefix,
                                     const DOMString& name, bool declareDefault = true);

  /// The same for a namespace of the caller's. `binding` is its prefix, URI and schema file,
  /// separated by blanks; the result is the null element when one of the three is missing.
  static DOM_Element createElementNSUnspec(DOM_Document& doc, const DOMString& binding,
                                           const DOMString& name, bool declareDefault = true);

  /// A text node such as 2024-03-05T14:07:09.0Z, or 2024-03-05 if `dateOnly`. A negative time is
  /// taken as a 32-bit count that has wrapped past 2038.
  static DOM_Text createTextNode(DOM_Document& doc, std::time_t time, bool dateOnly = false);

  /// The node's own text and CDATA sections, joined and untrimmed; null when they hold nothing.
  static DOMString getText(const DOM_Node& node);

  /// True for "1", and for "true" in any letter case.
  static bool getTextAsBool(const DOM_Node& node);

  /// Reads a date text as UTC, ignoring any fraction or zone suffix. Gives 0 unless the text
  /// begins with a whole year, month and day.
  static std::time_t getDate(const DOM_Node& node, bool dateOnly = false);
  static std::time_t getDate(const char* text, bool dateOnly = false);

  /// The XML declaration followed by the indented document.
  static DOMString toString(const DOM_Document& doc);

  /// Blocks the calling thread; a signal cuts the sleep short.
  static void msSleep(unsigned int ms);

 private:
  static char version[20];
};

}  // namespace epp

#pragma once

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "epp/xml/DOM.hpp"

namespace epp {

using xercesc::ErrorHandler;
using xercesc::MemBufInputSource;
using xercesc::SAXParseException;
using xercesc::XMLException;

/// Xerces-C's DOM parser, made safe for text from a peer. It opens nothing but the source that it
/// is given, and each parse starts afresh.
///
/// A text beyond one of the limits below is a fatal error that ends the parse. So is a document
/// type that is malformed, names an external DTD, declares an entity, or has more than 48 terms in
/// its content models, 16 attributes or 128 characters of defaults, or whose defaults are filled in
/// more than 10,000 times. A parse that was ended leaves no document.
class DOMParser {
 public:
  enum ValSchemes { Val_Never, Val_Always, Val_Auto };

  /// The parse ends, without a further report, at this many.
  static constexpr int MAX_MESSAGES = 100;

  /// What stands between the brackets of a document type.
  static constexpr int MAX_DOCTYPE_BYTES = 1024;

  /// Different element names, apart from those that a document type declares; and as many different
  /// attribute names. Xerces-C's tables slow to a crawl on names that are chosen to collide.
  static constexpr int MAX_NAMES = 1000;

  /// Levels of elements, the root being the first. Printing takes stack for each.
  static constexpr int MAX_DEPTH = 256;

  /// The handler stays the caller's. Without one, a fatal error is thrown as SAXParseException.
  void setErrorHandler(ErrorHandler* handler) { settings_.handler = handler; }
  void setExitOnFirstFatalError(bool exit) { settings_.exitOnFirstFatalError = exit; }
  void setValidationScheme(ValSchemes scheme) { settings_.validation = scheme; }
  void setDoNamespaces(bool process) { settings_.namespaces = process; }
  void setDoSchema(bool process) { settings_.schema = process; }

  /// Lets go of the last document.
  void reset() { document_ = DOM_Document(); }

  void parse(const xercesc::InputSource& source);

  /// Parses the local file at `path`, which is never taken for a URL.
  void parse(const char* path);

  DOM_Document getDocument() const { return document_; }

 private:
  class Guarded;

  struct Settings {
    ErrorHandler* handler = nullptr;
    bool exitOnFirstFatalError = true;
    ValSchemes validation = Val_Never;
    bool namespaces = false;
    bool schema = false;
  };

  Settings settings_;
  DOM_Document document_;
};

}  // namespace epp

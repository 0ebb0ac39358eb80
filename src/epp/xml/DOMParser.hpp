#pragma once

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <memory>

#include "epp/xml/DOM.hpp"

namespace epp {

using xercesc::ErrorHandler;
using xercesc::MemBufInputSource;
using xercesc::SAXParseException;
using xercesc::XMLException;

/// Xerces-C's DOM parser, made safe for text from a peer. It opens nothing but the source that it
/// is given. A document type that is malformed, names an external DTD, declares an entity or is
/// more than a few lines' worth is a fatal error that ends the parse. The parse also ends at
/// MAX_MESSAGES reports. A parse that was ended leaves no document.
class DOMParser {
 public:
  enum ValSchemes { Val_Never, Val_Always, Val_Auto };

  static constexpr int MAX_MESSAGES = 100;

  DOMParser();
  ~DOMParser();

  /// The handler stays the caller's. Without one, a fatal error is thrown as SAXParseException.
  void setErrorHandler(ErrorHandler* handler);
  void setExitOnFirstFatalError(bool exit);
  void setValidationScheme(ValSchemes scheme);
  void setDoNamespaces(bool process);
  void setDoSchema(bool process);

  /// Lets go of the last document.
  void reset();

  void parse(const xercesc::InputSource& source);

  /// Parses the local file at `path`, which is never taken for a URL.
  void parse(const char* path);

  DOM_Document getDocument() const { return document_; }

 private:
  class Guarded;

  std::unique_ptr<Guarded> parser_;
  DOM_Document document_;
};

}  // namespace epp

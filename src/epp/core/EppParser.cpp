/*
 * Turns XML text into a document and gathers problems as counts and messages. Each parse goes
 * through run, which clears the old state, parses and stores the document, while the embedded
 * parser calls back into this object for each problem. getRootNode and getResult then go by the
 * counts, so after resetErrors the root of a damaged text can be reached.
 */
#include "epp/core/EppParser.hpp"

#include <cstddef>
#include <memory>
#include <string>

#include "epp/core/response/EppError.hpp"
#include "epp/core/response/EppValueReason.hpp"

namespace epp {
namespace {

// The next node in document order. It uses no stack, so any depth is safe.
DOM_Node following(DOM_Node node) {
  // Goes down first; without a child, it climbs to the nearest ancestor with a next sibling, and
  // past the document it ends as null.
  if (const DOM_Node child = node.getFirstChild(); !child.isNull()) return child;
  while (!node.isNull() && node.getNextSibling().isNull()) node = node.getParentNode();
  return node.getNextSibling();
}

}  // namespace

EppParser::EppParser() { init(); }

void EppParser::init() {
  // Naming the class makes this a non-virtual call, so a subclass's override is not run here.
  EppParser::resetErrors();
  messages_.removeAllElements();
  document_ = DOM_Document();
  parser_.reset();
  // Lets the parser go on after a fatal error. These settings are made anew for each parse, so
  // changes made through getParser() do not carry over.
  parser_.setExitOnFirstFatalError(false);
  parser_.setValidationScheme(DOMParser::Val_Auto);
  parser_.setDoNamespaces(false);
  parser_.setDoSchema(false);
  parser_.setErrorHandler(this);
}

template <class Parse>
void EppParser::run(Parse parse) {
  DOMString failure;
  try {
    init();
    parse();
    document_ = parser_.getDocument();
    return;
  } catch (const XMLException& e) {
    failure = "XMLException message is:\n" + DOMString::fromUtf16(e.getMessage());
  } catch (const DOM_DOMException& e) {
    failure = "DOMException code is: " + std::to_string(e.code) + ", message is:\n" +
              DOMString::fromUtf16(e.getMessage());
  } catch (...) {
    failure = "Unknown Exception";
  }
  // Only a parse that broke off gets here. document_ is still null from init, and this count makes
  // hasError() true.
  ++fatals_;
  addMessage("[Unknown Error] " + failure);
}

void EppParser::parseBytes(std::string_view bytes) {
  run([&] {
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), u"epp");
    // The parser reads the caller's bytes in place, which must therefore last until parse returns.
    source.setCopyBufToStream(false);
    parser_.parse(source);
  });
}

void EppParser::parse(const DOMString& text) { parseBytes(text.utf8()); }

void EppParser::parse(const char* text) { parseBytes(text ? text : ""); }

void EppParser::parse(const char* buffer, int length) {
  // Null or a length below 1 is parsed as empty text, so the previous parse is forgotten all the
  // same.
  parseBytes(buffer && length > 0 ? std::string_view(buffer, static_cast<std::size_t>(length))
                                  : "");
}

void EppParser::parseFile(const char* path) {
  run([&] { parser_.parse(path); });
}

DOM_Node EppParser::getRootNode() const {
  if (hasError()) return {};
  DOM_Node node = document_.getDocumentElement();
  while (!node.isNull() && DOM_Element(node).nameView() != u"epp") node = following(node);
  return node;
}

EppResult* EppParser::getResult() const {
  // Held by a smart pointer until the end, so that nothing leaks if adding a value throws.
  auto result = std::make_unique<EppResult>(hasError() ? EppError::CODE_COMMAND_SYNTAX_ERROR
                                                       : EppError::CODE_NO_ERROR);
  if (hasError()) {
    for (const DOMString& message : messages_) result->addValue(EppValueReason(message));
  }
  return result.release();
}

DOMString EppParser::getLoc(const SAXParseException& problem) {
  return DOMString::fromUtf16(problem.getSystemId()) +
         "line:" + std::to_string(problem.getLineNumber()) +
         " column:" + std::to_string(problem.getColumnNumber()) + " ";
}

void EppParser::report(int& count, const char* label, const SAXParseException& problem) {
  ++count;
  addMessage(label + getLoc(problem) + DOMString::fromUtf16(problem.getMessage()));
}

DOMString EppParser::toString() const {
  return "EppParser: warnings=" + std::to_string(warnings_) + " errors=" + std::to_string(errors_) +
         " fatals=" + std::to_string(fatals_);
}

}  // namespace epp

#pragma once

#include <string_view>

#include "epp/core/response/EppResult.hpp"
#include "epp/xml/DOMParser.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// Parses XML text, without namespace processing, and collects every problem as a message instead
/// of throwing. It is safe on text from a peer within the bounds that DOMParser describes.
///
/// A parser can be used again; each parse forgets the previous one, whose nodes must no longer be
/// used. One parser serves one thread at a time.
class EppParser : public ErrorHandler {
 public:
  EppParser();

  /// These parse at once.
  explicit EppParser(const DOMString& text) : EppParser() { parse(text); }
  explicit EppParser(const char* text) : EppParser() { parse(text); }
  EppParser(const char* buffer, int length) : EppParser() { parse(buffer, length); }

  /// Forgets the last parse and restores the settings of the embedded parser.
  void init();

  void parse(const DOMString& text);
  void parse(const char* text);
  void parse(const char* buffer, int length);
  void parseFile(const char* path);

  /// The handle stays the parser's. It is null before the first parse and after one that broke off.
  const DOM_Document* getDocument() const { return &document_; }
  DOM_Document* getDocument() { return &document_; }
  DOMParser* getParser() { return &parser_; }

  /// A warning counts as an error.
  bool hasError() const { return warnings_ + errors_ + fatals_ > 0; }

  /// The first element written <epp>, without a prefix; null if there is none or hasError().
  DOM_Node getRootNode() const;

  /// Code 1000, or 2001 with one value for each message. The caller deletes the result.
  [[nodiscard]] EppResult* getResult() const;

  void addMessage(const DOMString& message) { messages_.addElement(message); }

  /// The source, line and column with which a message begins.
  static DOMString getLoc(const SAXParseException& problem);

  void warning(const SAXParseException& problem) override {
    report(warnings_, "[Warning] ", problem);
  }
  void error(const SAXParseException& problem) override { report(errors_, "[Error] ", problem); }
  void fatalError(const SAXParseException& problem) override {
    report(fatals_, "[Fatal] ", problem);
  }

  /// Zeroes the counts and keeps the messages.
  void resetErrors() override { warnings_ = errors_ = fatals_ = 0; }

  /// The three counts, in a line.
  DOMString toString() const;

 private:
  template <class Parse>
  void run(Parse parse);
  void parseBytes(std::string_view bytes);
  void report(int& count, const char* label, const SAXParseException& problem);

  int warnings_ = 0;
  int errors_ = 0;
  int fatals_ = 0;
  ValueVectorOf<DOMString> messages_;
  DOMParser parser_;
  DOM_Document document_;
};

}  // namespace epp

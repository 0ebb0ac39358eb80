/*
 * Checks the text and DOM layer beneath the EPP types: conversion between UTF-8 and UTF-16, null
 * handles, node lifetime and list bounds. The text tests send a status through printing and
 * parsing, so both directions are checked against each other.
 */
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

TEST(DOMString, NullAndEmptyDiffer) {
  EXPECT_TRUE(DOMString(nullptr).isNull());
  EXPECT_FALSE(DOMString("").isNull());
  EXPECT_NE(DOMString(), DOMString(""));
  EXPECT_EQ(DOMString().utf8(), "");
}

TEST(DOMString, TextBeyondAsciiSurvivesPrintingAndParsing) {
  // The characters take two, three and four bytes in UTF-8, and the last needs a surrogate pair in
  // UTF-16. The markup characters must be escaped in both the attribute and the message.
  const std::string text = "Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8C\x8D <&\">";
  EXPECT_EQ(DOMString(text).view(), u"Z\u00FCrich \u6771\u4EAC \U0001F30D <&\">");
  const auto status = read<EppStatus>(EppStatus(text, text).toString());
  EXPECT_EQ(status->getS().utf8(), text);
  EXPECT_EQ(status->getMessage().utf8(), text);
}

TEST(DOMString, InvalidTextStaysInvalid) {
  // The samples include stray and cut-off sequences, overlong forms, encoded surrogates, values
  // above U+10FFFF and control characters. {'\0'} gives a string of one character, where "\0"
  // would give an empty one.
  for (const std::string& bad : std::vector<std::string>{"\xFC",
                                                         "\x80",
                                                         "\xC3",
                                                         "\xC0\xAF",
                                                         "\xE0\x80\xAF",
                                                         "\xED\xA0\xBD\xED\xB8\x80",
                                                         "\xF4\x90\x80\x80",
                                                         "\xF5\x80\x80\x80",
                                                         "\xF7\xBF\xBF\xBF",
                                                         "\xF8\x88\x80\x80\x80",
                                                         {'\0'},
                                                         "\x01"}) {
    // Xerces-C is stricter with the first few characters than with the rest.
    const std::string text = std::string(40, 'a') + bad + "z";
    SCOPED_TRACE(testing::PrintToString(text));
    // The bytes come back unchanged, so the error shows only when the printed XML is parsed.
    EXPECT_EQ(DOMString(text).utf8(), text);
    EXPECT_TRUE(EppParser(EppStatus("ok", text).toString()).hasError());
    EXPECT_TRUE(EppParser(EppStatus(text).toString()).hasError());
  }
}

TEST(DOM, NullHandlesAreSafeToAskAndRefuseChanges) {
  DOM_Element none;
  EXPECT_TRUE(none.getNodeName().isNull());
  EXPECT_TRUE(none.getFirstChild().getNextSibling().isNull());
  EXPECT_EQ(none.getAttribute("a"), "");
  EXPECT_THROW(none.setAttribute("a", "b"), DOM_DOMException);
  EXPECT_THROW(DOM_Document().createElement("a"), DOM_DOMException);
  EXPECT_THROW(DOM_Document::createDocument().createElement("not a name"), DOM_DOMException);
}

TEST(DOM, HandlesShareTheirDocument) {
  // The parser is a temporary that ends with this statement, so the copied handle must keep the
  // tree alive.
  const DOM_Document kept = *EppParser("<epp>text</epp>").getDocument();
  EXPECT_EQ(EppUtil::getText(kept.getDocumentElement()), "text");
}

TEST(ValueVectorOf, HoldsEntitiesAndChecksItsBounds) {
  ValueVectorOf<EppStatus> list(1);
  list.addElement(EppStatus("linked"));
  // The list outgrows its first size while copying its own element. Indexes 0 to 20 are then
  // filled, and 21 is refused.
  for (int i = 0; i < 20; ++i) list.addElement(list.elementAt(0));
  expectXml(list.elementAt(20), "<status s='linked'/>");
  EXPECT_THROW(list.elementAt(21), ArrayIndexOutOfBoundsException);
}

}  // namespace
}  // namespace epp::test

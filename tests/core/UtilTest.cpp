/*
 * Checks the helpers under the messages: printing a DOM tree, choosing namespaces by protocol
 * version, reading an element's text and sorting entity types into families. The printer tests
 * build a tree by hand and compare the exact text, spaces and line breaks included. The protocol
 * version is shared by the whole process, so the test that changes it has to put it back.
 */
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

using testing::HasSubstr;

// Makes root the document's element, prints the document and cuts off the first line, which holds
// the XML declaration. Without a line break, npos + 1 is 0 and the whole text is returned.
std::string printed(DOM_Document& doc, const DOM_Element& root) {
  doc.appendChild(root);
  const std::string text = EppUtil::toString(doc).utf8();
  return text.substr(text.find('\n') + 1);
}

TEST(Printer, IndentsDeclaresAndHandsPrefixesDown) {
  DOM_Document doc = DOM_Document::createDocument();
  // Returns the new element so that calls can be nested. A DOM_Element is a handle, so an
  // attribute set on the returned copy appears in the tree.
  const auto add = [&](DOM_Node parent, const char* name, const char* text = nullptr) {
    DOM_Element element = doc.createElement(name);
    if (text) element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
    return element;
  };
  // Without a local name the prefix itself becomes the element's name, and its namespace is
  // declared as the default one.
  const DOM_Element root = EppUtil::createElementNS(doc, "epp", nullptr);
  const DOM_Element response = add(root, "response");
  DOM_Element result = add(response, "result");
  result.setAttribute("code", "1000");
  add(result, "msg", "Command completed successfully").setAttribute("lang", "en-US");
  const DOM_Element data = EppUtil::createElementNS(doc, "domain", "infData");
  add(response, "resData").appendChild(data);
  // The element is created as plain name but printed as domain:name, because the printer passes
  // the prefix of infData down to its children. The elements under epp and response stay bare, as
  // the root has no prefix.
  add(data, "name", "n1");
  add(add(response, "trID"), "svTRID", "SV-1");
  doc.appendChild(root);

  EXPECT_EQ(EppUtil::toString(doc).utf8(), R"(<?xml version="1.0" encoding="UTF-8"?>
<epp xmlns="urn:ietf:params:xml:ns:epp-1.0" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="urn:ietf:params:xml:ns:epp-1.0 epp-1.0.xsd">
 <response>
  <result code="1000">
   <msg lang="en-US">Command completed successfully</msg>
  </result>
  <resData>
   <domain:infData xmlns="urn:ietf:params:xml:ns:domain-1.0" xmlns:domain="urn:ietf:params:xml:ns:domain-1.0" xsi:schemaLocation="urn:ietf:params:xml:ns:domain-1.0 domain-1.0.xsd">
    <domain:name>n1</domain:name>
   </domain:infData>
  </resData>
  <trID>
   <svTRID>SV-1</svTRID>
  </trID>
 </response>
</epp>
)");
}

TEST(Printer, EscapesTextAndAttributes) {
  // Double quotes are escaped in text as well as in attributes, while the apostrophe is left as it
  // is.
  EXPECT_THAT(EppStatus("a&\"", "<\"&'>").toString().utf8(),
              HasSubstr("<status s=\"a&amp;&quot;\">&lt;&quot;&amp;'&gt;</status>\n"));
}

TEST(Namespaces, FollowTheVersion) {
  // A leading dash is dropped and at most 18 characters are kept. An empty text and null both give
  // an empty version.
  const std::pair<const char*, const char*> cases[] = {
      {"-2.0", "2.0"},
      {"1234567890123456789012345", "123456789012345678"},
      {"", ""},
      {nullptr, ""}};
  for (const auto& [given, kept] : cases) {
    EppUtil::setEppVersion(given);
    EXPECT_STREQ(EppUtil::getEppVersion(), kept);
  }
  // The last row left the version empty. That selects the 2000/10 schema instance and names
  // without a version suffix.
  EXPECT_THAT(
      EppHello().toString().utf8(),
      HasSubstr(
          R"(2000/10/XMLSchema-instance" xsi:schemaLocation="urn:ietf:params:xml:ns:epp epp.xsd")"));
  // A lone dash is not the same as an empty version: it selects the 2001 schema instance.
  EppUtil::setEppVersion("-");
  EXPECT_THAT(EppHello().toString().utf8(), HasSubstr("2001/XMLSchema-instance"));
  // Other tests print with version 1.0, so it is restored here.
  EppUtil::setEppVersion("1.0");
  // The argument is the function's own buffer, so source and target overlap and the version must
  // survive that.
  EppUtil::setEppVersion(EppUtil::getEppVersion());
  EXPECT_THAT(EppHello().toString().utf8(), HasSubstr("epp-1.0 epp-1.0.xsd\">\n <hello/>\n</epp>"));
}

TEST(Namespaces, ReplaceThePrefixOfAQualifiedName) {
  DOM_Document doc = DOM_Document::createDocument();
  // The given prefix replaces the one in the name instead of being put in front of it.
  EXPECT_EQ(EppUtil::createElementNS(doc, "domain", "host:info").getNodeName(), "domain:info");
}

TEST(Namespaces, CanBeTheCallersOwn) {
  DOM_Document doc = DOM_Document::createDocument();
  // The text must hold a prefix, a URI and a schema file, separated by single spaces. In the last
  // row the second space directly follows the first, so the URI is empty.
  for (const char* incomplete : {"", "p", "p urn:x", "p urn:x ", " urn:x f", "p  f"}) {
    EXPECT_TRUE(EppUtil::createElementNSUnspec(doc, incomplete, "e").isNull()) << incomplete;
  }
  // Only the first two spaces separate, so the file name may contain spaces itself.
  EXPECT_EQ(printed(doc, EppUtil::createElementNSUnspec(doc, "p urn:x my file.xsd", "e", false)),
            "<p:e xmlns:p=\"urn:x\" xsi:schemaLocation=\"urn:x my file.xsd\"/>\n");
}

TEST(Text, IsTheElementsOwnTextAndCdata) {
  // Text and CDATA directly in the element are joined, while child elements and comments are
  // skipped: a, <& and c give a<&c. Without such text the result is null. As a bool, only 1 and
  // true in whatever case count, and blanks are not trimmed, so " true" is false.
  const struct {
    const char* content;
    DOMString text;
    bool truth;
  } cases[] = {
      {"", nullptr, false},
      {"<b>x</b><!--c-->", nullptr, false},
      {"a<b>x</b><![CDATA[<&]]>c", "a<&c", false},
      {"1", "1", true},
      {"tRuE", "tRuE", true},
      {" true", " true", false},
  };
  for (const auto& [content, text, truth] : cases) {
    const EppParser parser(std::string("<epp>") + content + "</epp>");
    EXPECT_EQ(EppUtil::getText(parser.getRootNode()), text) << content;
    EXPECT_EQ(EppUtil::getTextAsBool(parser.getRootNode()), truth) << content;
  }
}

TEST(Entity, BelongsToItsFamilies) {
  // Stands in for an entity of an arbitrary type, so instanceOf can be tried with codes without
  // creating the matching class.
  struct Typed : EppHello {
    int type = 0;
    int getEntityType() const override { return type; }
  } entity;
  // A type belongs to 0, to its hundred and to itself. A family of ten comes in between only for
  // some codes: 228 belongs to 220, but 229 does not, and 211 does not belong to 210.
  const std::pair<int, std::vector<int>> cases[] = {{0, {0}},
                                                    {108, {0, 100, 108}},
                                                    {210, {0, 200, 210}},
                                                    {211, {0, 200, 211}},
                                                    {228, {0, 200, 220, 228}},
                                                    {229, {0, 200, 229}},
                                                    {271, {0, 200, 270, 271}},
                                                    {300, {0, 300}},
                                                    {400, {0, 400}},
                                                    {556, {0, 400, 550, 556}},
                                                    {658, {0, 400, 650, 658}},
                                                    {905, {0, 900, 905}}};
  for (const auto& [type, expected] : cases) {
    entity.type = type;
    std::vector<int> families;
    // Tries all codes below 1000, so a family too many is noticed as well as one too few.
    for (int code = 0; code < 1000; ++code) {
      if (entity.instanceOf(code)) families.push_back(code);
    }
    EXPECT_EQ(families, expected);
  }
}

}  // namespace
}  // namespace epp::test

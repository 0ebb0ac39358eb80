#include <sys/stat.h>

#include "support/TempDirectory.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::vector<std::string> messagesOf(const EppParser& parser) {
  const auto result = own(parser.getResult());
  EXPECT_EQ(result->getCode(), parser.hasError() ? 2001 : 1000);
  std::vector<std::string> messages;
  for (const EppValueReason& value : *result->getValues())
    messages.push_back(value.getValue().utf8());
  return messages;
}

std::string repeat(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST(Parser, FindsTheFirstUnprefixedEppElement) {
  EXPECT_EQ(
      EppUtil::getText(EppParser("<a><b><?epp x?></b><epp>1</epp><epp>2</epp></a>").getRootNode()),
      "1");
  const EppParser prefixed("<epp:epp/>");
  EXPECT_FALSE(prefixed.hasError());
  EXPECT_TRUE(prefixed.getRootNode().isNull());
}

TEST(Parser, CollectsMessagesAndForgetsThemAtTheNextParse) {
  EppParser parser("<epp>\n&a;\n&b;</epp>");
  EXPECT_THAT(messagesOf(parser), ElementsAre(StartsWith("[Fatal] eppline:2 column:4 "),
                                              StartsWith("[Fatal] eppline:3")));
  EXPECT_EQ(parser.toString(), "EppParser: warnings=0 errors=0 fatals=2");
  EXPECT_TRUE(parser.getRootNode().isNull());
  parser.resetErrors();
  EXPECT_FALSE(parser.getRootNode().isNull());

  parser.parse("<!DOCTYPE epp [<!ELEMENT epp EMPTY>]><epp>x</epp>");
  EXPECT_THAT(messagesOf(parser), testing::Contains(StartsWith("[Error] ")));
  parser.parse("<!DOCTYPE epp [<!ELEMENT epp ANY><!ATTLIST epp a CDATA '' a CDATA ''>]><epp/>");
  EXPECT_THAT(messagesOf(parser), ElementsAre(StartsWith("[Warning] ")));
  parser.parse("<epp/>junk", 6);
  EXPECT_THAT(messagesOf(parser), ElementsAre());

  EXPECT_TRUE(EppParser("").hasError());
  EXPECT_TRUE(EppParser(nullptr, 5).hasError());
  EXPECT_TRUE(EppParser("<epp/>", -1).hasError());
}

TEST(Parser, ReadsLocalFilesOnly) {
  const TempDirectory directory;
  const std::string path = directory.write("z\xC3\xBCrich.xml", "<epp>here</epp>");
  EppParser parser;
  parser.parseFile(path.c_str());
  EXPECT_EQ(EppUtil::getText(parser.getRootNode()), "here");
  parser.parseFile(("file://" + directory.write("a.xml", "<epp/>")).c_str());
  EXPECT_TRUE(parser.hasError());
  parser.parseFile(directory.path("missing.xml").c_str());
  EXPECT_THAT(messagesOf(parser), ElementsAre(HasSubstr("missing.xml")));
}

TEST(Parser, RefusesDocumentTypesThatReachOutOrRunAway) {
  // Opening a pipe that nobody writes to would block the test.
  const TempDirectory directory;
  const std::string trap = directory.path("trap");
  ASSERT_EQ(mkfifo(trap.c_str(), 0600), 0);

  const std::pair<std::string, const char*> cases[] = {
      {"SYSTEM '" + trap + "'", "external DTD"},
      {"PUBLIC 'p' '" + trap + "' []", "external DTD"},
      {"[<!ENTITY x SYSTEM '" + trap + "'>]", "entity declarations"},
      {"[<!ENTITY a 'aa'><!ENTITY x '&a;&a;'>]", "entity declarations"},
      {"[<!ENTITY % p SYSTEM '" + trap + "'>%p;]", "entity declarations"},
      {"[<!ENTITY x SYSTEM '" + trap + "' NDATA >]", "[Fatal]"},
      // Xerces-C leaks what it has of a content model that breaks off.
      {"[<!ELEMENT epp (a, (b c))>]", "[Fatal]"},
      {"[<!ELEMENT epp (a, (b | %c))>]", "[Fatal]"},
      {"[<!ELEMENT epp (a%p;)>]", "[Fatal]"},
      {"[<!ELEMENT epp ((#PCDATA | b)*>]", "[Fatal]"},
      {"[<!ELEMENT epp (#PCDATA* | b)*>]", "[Fatal]"},
      {"[<!ELEMENT epp (#PCDATA | b)>]", "[Fatal]"},
      {"[<!ELEMENT epp (a" + repeat(",a", 200'000) + ")>]", "too much"},
      {"[<!ELEMENT epp ((a|b)*,a" + repeat(",(a|b)", 30) + ")>]", "too much"},
      {"[<!ATTLIST a x CDATA '" + repeat("x", 200'000) + "'>]", "too much"},
  };
  EppParser parser;
  for (const auto& [doctype, reason] : cases) {
    parser.parse("<!DOCTYPE epp " + doctype + "><epp><a/>&x;</epp>");
    EXPECT_THAT(messagesOf(parser), ElementsAre(HasSubstr(reason))) << doctype.substr(0, 80);
  }
  parser.parse("<epp/>");
  EXPECT_FALSE(parser.hasError());
}

TEST(Parser, SurvivesEndTagsOfElementsThatNeverOpened) {
  for (const char* text : {"<e)><a;></a</e", "<s*><a;></a<a;></a", "<n=><a;></a<a 4></a"}) {
    EXPECT_TRUE(EppParser(text).hasError()) << text;
  }
}

TEST(Parser, StopsAtAHundredMessages) {
  EXPECT_EQ(messagesOf(EppParser("<epp>" + repeat("& ", 500'000) + "</epp>")).size(), 100U);
}

TEST(Parser, TakesAnyDepth) {
  const EppParser parser(repeat("<a>", 200'000) + "<epp>deep</epp>" + repeat("</a>", 200'000));
  EXPECT_EQ(EppUtil::getText(parser.getRootNode()), "deep");
}

}  // namespace
}  // namespace epp::test

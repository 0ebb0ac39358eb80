/*
 * Feeds texts, byte buffers and files to EppParser and compares the messages, the root node and
 * the printed document. Most checks go through messagesOf, which turns the parser's result into a
 * list of strings. Many tests reuse one parser for a series of inputs, so they also show that
 * messages, limits and declarations of one parse do not carry over into the next.
 */
#include <sys/stat.h>

#include "support/TempDirectory.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Takes ownership of the result and returns its values as UTF-8 strings. On the way it checks that
// the result code agrees with hasError(): 2001 with an error, 1000 without.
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
  // The search goes in document order below the root, so it passes the processing instruction
  // named epp and stops at the first element of that name.
  EXPECT_EQ(
      EppUtil::getText(EppParser("<a><b><?epp x?></b><epp>1</epp><epp>2</epp></a>").getRootNode()),
      "1");
  // The undeclared prefix is not an error, but the name has to be plain epp, so the root node is
  // null although the parse succeeded.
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
  // The tree exists in spite of the errors and is only withheld while they are on record. Clearing
  // them makes the root node of the same text available.
  parser.resetErrors();
  EXPECT_FALSE(parser.getRootNode().isNull());

  // The text x breaks the EMPTY declaration, so this is well formed but invalid and gives an
  // [Error], not a [Fatal]. Declaring an attribute twice, as below, is worth only a warning.
  parser.parse("<!DOCTYPE epp [<!ELEMENT epp EMPTY>]><epp>x</epp>");
  EXPECT_THAT(messagesOf(parser), testing::Contains(StartsWith("[Error] ")));
  parser.parse("<!DOCTYPE epp [<!ELEMENT epp ANY><!ATTLIST epp a CDATA '' a CDATA ''>]><epp/>");
  EXPECT_THAT(messagesOf(parser), ElementsAre(StartsWith("[Warning] ")));
  // The length of 6 covers exactly <epp/>, so the junk behind it must not be read.
  parser.parse("<epp/>junk", 6);
  EXPECT_THAT(messagesOf(parser), ElementsAre());

  EXPECT_TRUE(EppParser("").hasError());
  EXPECT_TRUE(EppParser(nullptr, 5).hasError());
  EXPECT_TRUE(EppParser("<epp/>", -1).hasError());
}

TEST(Parser, ForgetsTheXmlVersionOfTheLastText) {
  // A reference to character 1 is legal in XML 1.1 and illegal in 1.0. The second text has no
  // declaration and therefore counts as 1.0; it would pass if the version of the first one stuck.
  EppParser parser("<?xml version='1.1'?><epp>&#1;</epp>");
  EXPECT_FALSE(parser.hasError());
  parser.parse("<epp>&#1;</epp>");
  EXPECT_TRUE(parser.hasError());
}

TEST(Parser, JudgesHighBytesByTheEncoding) {
  // No UTF-8 sequence can begin with the byte F5. The 20,000 letters in front put the bad bytes
  // far from the start of the text.
  const std::string bytes = repeat("a", 20'000) + "\xF5\x80\x80\x80z";
  const auto declared = [&](const std::string& encoding) {
    return "<?xml version='1.0' encoding='" + encoding + "'?><epp>" + bytes + "</epp>";
  };
  const TempDirectory directory;
  EppParser parser;
  // Without a declaration the encoding is UTF-8, so both texts must fail in the same way, from
  // memory as well as from a file.
  for (const std::string& text : {"<epp>" + bytes + "</epp>", declared("utf8")}) {
    parser.parse(text.c_str());
    EXPECT_THAT(messagesOf(parser), ElementsAre(HasSubstr("UTF-8")));
    parser.parseFile(directory.write("a.xml", text).c_str());
    EXPECT_TRUE(parser.hasError());
  }
  // In ISO-8859-1 each byte is one character, so the same bytes are valid and arrive as five
  // separate code units, F5, three times 80, and z.
  parser.parse(declared("ISO-8859-1").c_str());
  EXPECT_TRUE(EppUtil::getText(parser.getRootNode()).view().ends_with(u"a\xF5\x80\x80\x80z"));

  const std::u16string wide = u"\xFEFF<epp>\xF5</epp>";
  // UTF-16 text contains zero bytes, so the length has to be passed, in bytes and not in code
  // units. The byte order mark tells the parser which order this machine uses.
  parser.parse(reinterpret_cast<const char*>(wide.data()), static_cast<int>(2 * wide.size()));
  EXPECT_EQ(EppUtil::getText(parser.getRootNode()).view(), u"\xF5");
}

TEST(Parser, ReadsLocalFilesOnly) {
  const TempDirectory directory;
  const std::string path = directory.write("z\xC3\xBCrich.xml", "<epp>here</epp>");
  EppParser parser;
  parser.parseFile(path.c_str());
  EXPECT_EQ(EppUtil::getText(parser.getRootNode()), "here");
  // The file exists, so the error comes from the URL form: parseFile takes a plain path.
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

  // Each row holds what follows the document type's name and a part of the one message expected.
  // The row with (a|b)*,a and thirty more (a|b) is short as text, but a deterministic automaton
  // for it needs about 2^31 states, because it must remember which of the last 31 elements were a.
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
      {"[<!ELEMENT epp (a" + repeat(",a", 200'000) + ")>]", "too large"},
      {"[<!ATTLIST a " + repeat("x", 80'000) + " CDATA ''>]", "too large"},
      {"[<!ATTLIST a x (v" + repeat("|v", 80'000) + ") #IMPLIED>]", "too large"},
      {"[<!ELEMENT epp ((a|b)*,a" + repeat(",(a|b)", 30) + ")>]", "too much"},
      {"[<!ATTLIST a x CDATA '" + repeat("x", 200) + "'>]", "too much"},
  };
  EppParser parser;
  for (const auto& [doctype, reason] : cases) {
    // The body uses both the element a and the entity x, so declarations that slipped through
    // would be put to work here.
    parser.parse("<!DOCTYPE epp " + doctype + "><epp><a/>&x;</epp>");
    // Exactly one message is allowed, so parsing has to end at the refusal. The label is cut to 80
    // characters because some rows are hundreds of thousands long.
    EXPECT_THAT(messagesOf(parser), ElementsAre(HasSubstr(reason))) << doctype.substr(0, 80);
  }
  parser.parse("<epp/>");
  EXPECT_FALSE(parser.hasError());
}

TEST(Parser, SurvivesEndTagsOfElementsThatNeverOpened) {
  // These texts close elements that are not open. The parser must report an error and keep its
  // stack of open elements intact.
  for (const char* text : {"<e)><a;></a</e", "<s*><a;></a<a;></a", "<n=><a;></a<a 4></a"}) {
    EXPECT_TRUE(EppParser(text).hasError()) << text;
  }
}

TEST(Parser, StopsAtAHundredMessages) {
  // Each of the 500,000 stray ampersands is an error of its own, but the list of messages stops
  // growing at 100.
  EXPECT_EQ(messagesOf(EppParser("<epp>" + repeat("& ", 500'000) + "</epp>")).size(), 100U);
}

TEST(Parser, ReadsAndPrintsUpToEachLimitAndRefusesMore) {
  // The innermost b is the deepest element. A depth of 3 gives <a><b/><a><b/></a></a>, where the
  // second b lies on level 3.
  const auto nested = [](int depth) {
    return repeat("<a><b/>", depth - 1) + repeat("</a>", depth - 1);
  };
  // Counting starts at 1 because epp is itself a name: 3 gives epp, n1 and n2. The elements appear
  // twice to show that a repeated name counts once.
  const auto named = [](int names) {
    std::string elements;
    for (int i = 1; i < names; ++i) elements += "<n" + std::to_string(i) + "/>";
    return "<epp>" + elements + elements + "</epp>";
  };
  // Counting starts at 0, so there are exactly as many attribute names as asked for. The names epp
  // and a come on top without breaking the limit, so elements and attributes are counted apart.
  const auto attributed = [](int names) {
    std::string elements;
    for (int i = 0; i < names; ++i) elements += "<a n" + std::to_string(i) + "=''/>";
    return "<epp>" + elements + elements + "</epp>";
  };
  // The root sets x itself, so only the children get the default value, one for each of them.
  const auto defaulted = [](int times) {
    return "<!DOCTYPE a [<!ELEMENT a ANY><!ATTLIST a x CDATA ''>]><a x=''>" +
           repeat("<a/>", times) + "</a>";
  };
  // Behind a long comment, so that the declarations straddle two reads.
  const auto declaring = [](int bytes) {
    // The declaration is padded with spaces until the subset has exactly the requested size. The
    // comment in front and the 80,000 bytes of content behind it must not count towards the limit.
    const std::string subset = "<!ELEMENT epp ANY>";
    return "<!--" + repeat(" ", 8000) + "--><!DOCTYPE epp [" + subset +
           repeat(" ", bytes - static_cast<int>(subset.size())) + "]><epp>" +
           repeat("text", 20'000) + "</epp>";
  };
  const struct {
    // A plain function pointer is enough because the generators capture nothing.
    std::string (*text)(int);
    int limit;
    const char* reason;
  } cases[] = {
      {nested, DOMParser::MAX_DEPTH, "too deep"},
      {named, DOMParser::MAX_NAMES, "too many"},
      {attributed, DOMParser::MAX_NAMES, "too many"},
      {defaulted, 10'000, "too much"},
      {declaring, DOMParser::MAX_DOCTYPE_BYTES, "too large"},
  };
  EppParser parser;
  for (const auto& [text, limit, reason] : cases) {
    SCOPED_TRACE(reason);
    // The text that is one too large comes first, so the one at the limit also proves that the
    // counters start afresh with each parse.
    parser.parse(text(limit + 1));
    EXPECT_THAT(messagesOf(parser), ElementsAre(HasSubstr(reason)));
    parser.parse(text(limit));
    EXPECT_THAT(messagesOf(parser), ElementsAre());
    // What can be read must also be printable, even at the greatest depth.
    EXPECT_THAT(EppUtil::toString(*parser.getDocument()).utf8(), HasSubstr("</"));
  }
}

}  // namespace
}  // namespace epp::test

/*
 * Checks how EppResponse judges success, how it is built and printed, and what its reader makes of
 * unusual XML. The central test builds a response through setters, prints it, reads it back and
 * compares both with the same text. The reader tests pair an input with the XML printed after
 * reading it, where NOTHING means that no object came out.
 */
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

TEST(Response, SucceedsOnlyWithOneResultBelow2000) {
  // Success takes exactly one result with a code from 1000 to 1999. The three long numbers are
  // 2^32 + 1000, -2^32 + 1000 and 2^64 + 1000, which would all turn into 1000 if the reader cut
  // them to 32 bits.
  const std::pair<std::string, bool> cases[] = {
      {"<result code='1000'/>", true},
      {"<result code='1999'/>", true},
      {"<result code='2000'/>", false},
      {"<result code='999'/>", false},
      {"<result code='-1000'/>", false},
      {"<result code='ok'/>", false},
      {"<result/>", false},
      {"<result code='4294968296'/>", false},
      {"<result code='-4294966296'/>", false},
      {"<result code='18446744073709552616'/>", false},
      {"<result code='1000'/><result code='1000'/>", false},
      {"", false},
  };
  for (const auto& [results, success] : cases) {
    EXPECT_EQ(read<EppResponse>("<epp><response>" + results + "</response></epp>")->success(),
              success)
        << results;
  }
  EppResponse nullResult;
  nullResult.addResult(nullptr);
  EXPECT_FALSE(nullResult.success());
}

TEST(Response, IsBuiltAndReadThroughItsAccessors) {
  const std::string xml = R"(<epp><response>
    <result code="2303"><msg lang="en-US">Object does not exist</msg>
      <value><text>v</text></value>
      <extValue><value><text>w</text></value><reason lang="en">r</reason></extValue></result>
    <msgQ id="7" count="3"><qDate>2024-03-05T14:07:09.0Z</qDate><msg>m</msg></msgQ>
    <resData><virento:trnData><objId>i</objId><objType>t</objType><operation>o</operation>
      <trnDate>1970-01-01T00:00:01.0Z</trnDate></virento:trnData></resData>
    <extension><ombrelin:extension><unspec>u</unspec></ombrelin:extension></extension>
    <trID><clTRID>c</clTRID><svTRID>s</svTRID></trID></response></epp>)";

  EppResponseDataVirentoTransaction report("i", "t", "o", 1);
  EppResult result(EppError::CODE_OBJECT_DOES_NOT_EXIST);
  result.addValue(EppValueReason("v"));
  // A value with a reason is printed as extValue, one without as a plain value.
  result.addValue(EppValueReason("w", "r", "en"));
  // Passes the result its own message, which has to survive being replaced by itself.
  result.setMessage(result.getMessage());
  EppResponse built;
  built.addResult(result);
  built.setMsgQId("7");
  built.setMsgQCount(3);
  built.setMsgQDate(1709647629);
  built.setMsgQMessage("m");
  // The report is a local variable, so the response must not take ownership of it. It is declared
  // before the response and therefore outlives it.
  built.setResponseData(&report);
  built.addExtension(new EppUnspec("u"));
  built.setTrID(EppTransactionId("c", "s"));
  expectXml(built, xml);

  const auto back = read<EppResponse>(built.toString());
  // Both setters get what the response already holds, so they must not destroy the old value
  // before they have taken the new one.
  back->setResponseData(back->getResponseData());
  back->setTrID(back->getTrID());
  EXPECT_EQ(back->getResponseData()->getEntityType(), 400);
  expectXml(*back, xml);
}

TEST(Response, ReaderRules) {
  // The first trID that has a svTRID wins: a is passed over, b is kept and c is ignored. A resData
  // without a known child is likewise skipped in favour of the next. A msgQ without an id
  // disappears, while one without a count gets 0.
  expectRewritten<EppResponse>({
      {"<epp><epp:response/></epp>", NOTHING},
      {response("<?result x?><msgQ count='many'/>"), response("")},
      {response("<msgQ id='1'/>"), response("<msgQ id='1' count='0'/>")},
      {response("<trID><clTRID>a</clTRID></trID><trID><svTRID>b</svTRID></trID><trID><svTRID>c</"
                "svTRID></trID>"),
       response("<trID><svTRID>b</svTRID></trID>")},
      {response("<resData><x/></resData><resData><x/><virento:trnData/></resData>"),
       reply("<virento:trnData/>")},
      {response("<extension><x/><ombrelin:extension/></extension>"),
       response("<extension><ombrelin:extension><unspec/></ombrelin:extension></extension>")},
  });
  // The code is read up to the first character that is no digit, so 2303abc gives 2303, and a
  // missing code gives 0. Of several messages the last one counts.
  expectRewritten<EppResult>({
      {"<result code='2303abc'><msg>a</msg><msg lang=''>b</msg></result>",
       "<result code='2303'><msg>b</msg></result>"},
      {"<result><value><domain:name>a</domain:name></value></result>",
       "<result code='0'><value/></result>"},
      {"<result><extValue><reason>r</reason><text>t</text></extValue></result>",
       "<result code='0'><value><text>t</text></value></result>"},
  });
  EXPECT_EQ(own(EppResponse::fromXML(DOM_Node())), nullptr);
}

TEST(ResultCodes, HaveTheirTexts) {
  int known = 0;
  // Adding the bool counts the valid codes, so a code that is added or lost changes the total.
  for (int code = 0; code < 3000; ++code) known += EppError::isValid(code);
  EXPECT_EQ(known, 35);
  EXPECT_STREQ(EppError::getText(1301), "Command completed successfully; ack to dequeue");
  EXPECT_STREQ(EppError::TEXT_NO_ERROR_MESSAGE_PRESENT,
               "Command completed successfully; message present");
}

}  // namespace
}  // namespace epp::test

#include "support/Samples.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

const std::string NUMBERS = "<keyTag>12345</keyTag><alg>8</alg><digestType>2</digestType>";
const std::string RECORD = element("dsData", NUMBERS + "<digest>0aF9</digest>" + at("sDate", 1) +
                                                 at("eDate", 2) + "<vInterval>P1D</vInterval>");

TEST(SecDns, RidesOnCommandsAndResponses) {
  const Kept cases[] = {
      {903, element("secDNS:create", RECORD + RECORD)},
      {904, "<secDNS:update urgent='true'>" + element("add", RECORD) + "</secDNS:update>"},
      {904, element("secDNS:update", element("chg", RECORD))},
      {904, "<secDNS:update><rem><keyTag>1</keyTag><keyTag>65535</keyTag></rem></secDNS:update>"},
      {905, element("secDNS:infData", RECORD)},
  };
  for (const auto& [type, xml] : cases) {
    expectCommandsKept({{203, "<logout/>" + element("extension", xml)}});
    const auto reply = read<EppResponse>(response(element("extension", "<secDNS:Create/>" + xml)));
    EXPECT_EQ(reply->getExtensions()->elementAt(0)->getEntityType(), type);
    expectXml(*reply, response(element("extension", xml)));
  }
}

TEST(SecDns, SharesAMessageWithAnotherExtension) {
  const std::string both =
      element("extension", element("secDNS:create", RECORD) +
                               "<ombrelin:extension><unspec>u</unspec></ombrelin:extension>");
  expectCommandsKept({{203, "<logout/>" + both}});
  expectRewritten<EppResponse>({{response(both), response(both)}});
}

TEST(SecDns, IsBuiltThroughItsAccessorsAndWritesOneBlock) {
  EppSecDnsDsData record;
  record.setKeyTag(65536 + 12345);
  record.setAlg(256 + 8);
  record.setDigestType(2);
  record.setSDate(1);
  record.setEDate(2);
  record.setVInterval("P1D");
  EXPECT_TRUE(record.setDigestString("0aF9"));
  for (const char* bad : {"abc", "0g", "0\xC4\xB0"})
    EXPECT_FALSE(record.setDigestString(bad)) << bad;

  EppCommandCreateSecDns create;
  create.addDsData(record);
  expectXml(create, element("secDNS:create", RECORD));

  EppCommandUpdateSecDns update;
  update.removeKeyTag(-1);
  expectXml(update, "<secDNS:update><rem><keyTag>65535</keyTag></rem></secDNS:update>");
  update.changeDsData(record);
  expectXml(update, element("secDNS:update", element("chg", RECORD)));
  update.addDsData(record);
  expectXml(update, element("secDNS:update", element("add", RECORD)));
}

TEST(SecDns, ReaderRules) {
  expectRewritten<EppSecDnsDsData>({
      {"<d><keyTag>70000</keyTag><alg>-1</alg><digest>aa</digest><digest>xyz</digest><digest/>" +
           at("sDate", 1) + "<sDate/></d>",
       element("secDNS",
               "<keyTag>4464</keyTag><alg>255</alg><digestType>0</digestType><digest>aa</digest>" +
                   at("sDate", 1))},
  });
  expectRewritten<EppExtension>({
      {"<secDNS:update "
       "urgent='TRUE'><add><keyTag>1</keyTag><keyData/></add><rem><dsData/><keyTag/></rem></"
       "secDNS:update>",
       "<secDNS:update/>"},
      {"<secDNS:update urgent='1'/>", "<secDNS:update urgent='true'/>"},
  });
}

}  // namespace
}  // namespace epp::test

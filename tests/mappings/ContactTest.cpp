#include "support/Samples.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

const std::string DETAILS = R"(<postalInfo type="int"><name>n</name><org>o</org>
    <addr><street>1</street><street>3</street><city>c</city><sp>s</sp><pc>p</pc><cc>CH</cc></addr></postalInfo>
  <postalInfo type="loc"><org/></postalInfo>
  <voice x="9">+1.1</voice><fax>+1.2</fax><email>e</email>)";

const std::string DISCLOSE =
    R"(<disclose flag="0"><name type="int"/><name type="loc"/><org type="int"/>
  <org type="loc"/><addr type="int"/><addr type="loc"/><voice/><fax/><email/></disclose>)";

TEST(Contact, Documents) {
  expectCommandsKept({
      {241, element("contact:info", "<id>c</id>" + auth("p"))},
      {251,
       element("contact:update", "<id>c</id><add><status s='a'/></add><rem><status s='b'/></rem>" +
                                     element("chg", DETAILS + auth("p") + DISCLOSE))},
      {251, "<contact:update><id>c</id><chg><voice/></chg></contact:update>"},
      {251, R"(<contact:update><id>c</id><chg>
         <postalInfo type="loc"><addr><city>c</city></addr></postalInfo>
         <disclose flag="1"><name type="loc"/><addr type="int"/><fax/></disclose>
       </chg></contact:update>)"},
      {271, element("contact:transfer", "<id>c</id>" + auth("p"))},
  });
  expectPayloadsKept({
      {101, element("contact:infData",
                    "<id>c</id>" + ROID_AND_STATUS + DETAILS + COMMON_FIELDS + DISCLOSE)},
      {431, element("contact:creData", "<id>c</id>" + at("crDate", 1))},
      {410, "<contact:transfer><id>c</id></contact:transfer>"},
  });
}

TEST(Contact, IsBuiltThroughItsAccessors) {
  EppAddress address("1", "c", "s", "p", "CH");
  address.setStreet(2, "3");
  address.setStreet(3, "out of range");
  address.setStreet(-1, "out of range");
  EppContactData local;
  local.setOrgPresent(true);
  EppContactDisclose disclose;
  disclose.setFlag(false);
  for (int tag = -1; tag <= 10; ++tag) disclose.set(tag, true);

  EppContact contact("c");
  contact.setPostalInfoInt(EppContactData("n", "o", address));
  contact.setPostalInfoLoc(local);
  contact.setVoice(EppE164("+1.1", "9"));
  contact.setFax(EppE164("+1.2", ""));
  contact.setEmail("e");
  contact.setDisclose(disclose);
  contact.setAuthInfo(EppAuthInfo("pw", "p"));
  expectXml(EppCommandCreate(&contact),
            command(element("contact:create", "<id>c</id>" + DETAILS + auth("p") + DISCLOSE)));
}

TEST(Contact, AnUpdateReadsChangesIntoThePartsThatItHolds) {
  EppCommandUpdateContact update("c");
  update.setPostalInfoInt(EppContactData("old", "old", {}));
  update.setPostalInfoLoc(update.getPostalInfoInt());
  update.setVoice(EppE164("old", "old"));
  update.setFax(update.getVoice());
  update.setDisclose(EppContactDisclose());
  const auto parts = [&] {
    return std::vector<const EppEntity*>{update.getPostalInfoInt(), update.getPostalInfoLoc(),
                                         update.getVoice(), update.getFax(), update.getDisclose()};
  };
  const auto held = parts();

  const std::string chg = element("chg", DETAILS + DISCLOSE);
  update.addNewStuff(EppParser(chg).getDocument()->getDocumentElement());
  EXPECT_EQ(parts(), held);
  expectXml(update, command(element("contact:update", "<id>c</id>" + chg)));
}

TEST(Contact, ReaderRules) {
  const std::string postal = "<postalInfo type='int'><name>n</name></postalInfo>";
  const std::string emptied =
      postal +
      "<postalInfo type='int'><name/></postalInfo><postalInfo type='LOC'><org/></postalInfo>";
  expectCommandsRewritten({
      {element("contact:create", emptied), "<contact:create/>"},
      {element("contact:update",
               "<add><status/></add><id>a</id><id>b</id>" + element("chg", emptied)),
       element("contact:update", "<id>a</id>" + element("chg", postal))},
      {element("contact:info", "<id>a</id><id>b</id><id/>" + auth("p") + auth("q")),
       element("contact:info", "<id>b</id>" + auth("q"))},
      {element("contact:transfer", auth("p") + "<id>a</id><id>b</id>" + auth("q")),
       element("contact:transfer", "<id>a</id>" + auth("p"))},
  });
  expectPayloadsRewritten({
      {element("contact:creData", "<id>a</id><id/>" + at("crDate", 1) + "<crDate>soon</crDate>"),
       element("contact:creData", "<id>a</id>" + at("crDate", 1))},
  });
  expectRewritten<EppAddress>({
      {"<a><street/><street>1</street><xriAU:street>2</xriAU:street><street>3</street><street>4</"
       "street></a>",
       "<address><street>1</street><street>2</street><street>3</street></address>"},
  });
  expectRewritten<EppContactDisclose>({
      {"<d flag='FALSE'><name/><xriAU:voice/><org type='loc'/></d>",
       "<disclose flag='1'><org type='loc'/></disclose>"},
  });
}

}  // namespace
}  // namespace epp::test

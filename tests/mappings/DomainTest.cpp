#include "support/Samples.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

const std::string NAMES = "<ns><hostObj>ns1</hostObj><hostObj>ns2</hostObj></ns>";
const std::string ATTRIBUTES =
    "<ns><hostAttr><hostName>ns1</hostName><hostAddr ip='v4'>192.0.2.1</hostAddr></hostAttr></ns>";
const std::string PEOPLE = "<registrant>r</registrant><contact type='admin'>a</contact>";

EppHostAttribute attribute() {
  EppHostAttribute host("ns1");
  host.addHostAddr(EppIpAddress("192.0.2.1", "v4"));
  return host;
}

TEST(Domain, Documents) {
  expectCommandsKept({
      {102, element("domain:create", "<name>d</name>" + PERIOD + ATTRIBUTES + PEOPLE + auth("p"))},
      {242, element("domain:info", "<name hosts='sub'>d</name>" + auth("p"))},
      {252,
       element("domain:update",
               "<name>d</name>" +
                   element("add", NAMES + "<contact type='tech'>t</contact><status s='a'/>") +
                   element("rem", ATTRIBUTES + "<contact type='admin'>a</contact><status s='b'/>") +
                   element("chg", "<registrant>r</registrant>" + auth("p")))},
      {272, element("domain:transfer", "<name>d</name>" + PERIOD + auth("p"))},
  });
  expectPayloadsKept({
      {102, element("domain:infData", "<name>d</name>" + ROID_AND_STATUS + PEOPLE + NAMES +
                                          "<host>h1</host><host/>" + COMMON_FIELDS)},
      {432, element("domain:creData", "<name>d</name>" + at("crDate", 1) + at("exDate", 2))},
      {410, element("domain:transfer", "<name>d</name>" + PERIOD + auth("p"))},
  });
}

TEST(Domain, IsBuiltThroughItsAccessorsAndCopiedDeeply) {
  EppDomain domain("d");
  domain.setPeriod(EppPeriod(6, EppPeriod::UNIT_MONTH));
  domain.addHostAttr(attribute());
  domain.setRegistrant("r");
  domain.addContact({"a", EppDomain::CONTACT_TYPE_ADMIN});
  domain.setAuthInfo(EppAuthInfo(EppAuthInfo::TYPE_PW, "p"));
  domain.setAuthInfo(domain.getAuthInfo());
  domain.setPeriod(*domain.getPeriod());

  EppDomain copy;
  copy = domain;
  domain.addNs("ns1");
  domain.addNs("ns2");
  expectXml(
      EppCommand::create(&domain, nullptr),
      command(element("domain:create", "<name>d</name>" + PERIOD + NAMES + PEOPLE + auth("p"))));

  domain.freeHostAttribute();
  domain.freeCommon();
  EXPECT_EQ(domain.getStatus(), nullptr);
  domain.addStatus(EppStatus());
  EXPECT_EQ(domain.getStatus()->size(), 1U);
  expectXml(EppObject::create(&copy, nullptr),
            command(element("domain:create",
                            "<name>d</name>" + PERIOD + ATTRIBUTES + PEOPLE + auth("p"))));
}

TEST(Domain, EachSideOfAnUpdateHoldsOneFormOfNameServer) {
  EppCommandUpdateDomain update("d");
  update.addNameServer(attribute());
  update.addNameServer(update.getAddHostAttributes()->elementAt(0)->getHostName());
  update.addNameServer("ns2");
  update.addNameServer(nullptr);
  update.removeNameServer("dropped");
  update.removeNameServer(attribute());
  update.setRegistrant("");
  EXPECT_EQ(update.getAddHostAttributes(), nullptr);
  expectXml(update, command(element("domain:update", "<name>d</name>" + element("add", NAMES) +
                                                         element("rem", ATTRIBUTES) +
                                                         "<chg><registrant/></chg>")));
}

TEST(Domain, FindsContactsByRole) {
  ValueVectorOf<EppContactType> contacts;
  contacts.addElement({"a", "admin"});
  contacts.addElement({"b", nullptr});
  contacts.addElement({"c", "admin"});
  const auto admins = own(EppContactType::getContactId(&contacts, "admin"));
  EXPECT_THAT(std::vector(admins->begin(), admins->end()), testing::ElementsAre("a", "c"));
  EXPECT_EQ(own(EppContactType::getContactId(&contacts, "tech")), nullptr);
  EXPECT_EQ(own(EppContactType::getContactId(&contacts, nullptr)), nullptr);
  EXPECT_EQ(own(EppContactType::getContactId(nullptr, "admin")), nullptr);
}

TEST(Domain, ReaderRules) {
  const std::string mixed =
      "<ns><hostObj>a</hostObj><hostAttr/><hostObj>b</hostObj></ns><ns><hostObj/></ns>";
  expectCommandsRewritten({
      {element("domain:create", mixed + "<hostObj>x</hostObj><contact>c</contact>" + PERIOD +
                                    "<period/>" + auth("p") + "<authInfo/>"),
       element("domain:create",
               PERIOD + "<ns><hostObj>b</hostObj><hostObj/></ns><contact type=''>c</contact>" +
                   auth("p"))},
      {element("domain:update", element("rem", NAMES) + "<name>a</name><name>b</name>" +
                                    element("add", mixed) + element("chg", auth("p")) +
                                    "<chg><authInfo/></chg>"),
       element("domain:update", "<name>a</name><add><ns><hostObj>b</hostObj></ns></add>" +
                                    element("chg", auth("p")))},
      {element("domain:info",
               auth("lost") + "<name hosts='del'>a</name><name>b</name><name hosts='sub'/>"),
       "<domain:info><name hosts='del'>b</name></domain:info>"},
      {"<domain:info><name hosts=''>a</name></domain:info>",
       "<domain:info><name hosts='all'>a</name></domain:info>"},
      {"<domain:info><name/></domain:info>", NOTHING},
      {element("domain:transfer", auth("p") + "<period/>" + PERIOD +
                                      "<name>a</name><name>b</name><period unit='y'>1</period>" +
                                      auth("q")),
       element("domain:transfer", "<name>a</name>" + PERIOD + auth("p"))},
      {element("domain:transfer", auth("p")), NOTHING},
  });
  expectPayloadsRewritten({
      {element("domain:creData",
               "<name>a</name><roid>r</roid>" + at("exDate", 1) + "<name/><exDate/>"),
       "<domain:creData/>"},
      {element("domain:trnData",
               "<reID>lost</reID><name>a</name><name>b</name><contact:acID>c</"
               "contact:acID><host:trStatus>x</host:trStatus>"),
       "<domain:trnData><name>a</name><acID>c</acID></domain:trnData>"},
  });
}

}  // namespace
}  // namespace epp::test

#include "support/Samples.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

const std::string SUBJECT = "<id>i</id><service>s</service>";
const std::string ACCESS = "<userid>u</userid>" + auth("p");
const std::string PARAM = "<param name='lockType'>hard</param>";
const std::string CONTACT = "<contact type='vyrlock'>c</contact>";

TEST(Svcsub, Documents) {
  expectCommandsKept({
      {104, element("svcsub:create",
                    SUBJECT + PARAM + PERIOD + "<registrant>r</registrant>" + CONTACT + auth("p"))},
      {224, "<svcsub:check><service>s</service><id>a</id><id>b</id></svcsub:check>"},
      {234, element("svcsub:delete", SUBJECT + ACCESS)},
      {244, element("svcsub:info", SUBJECT + ACCESS)},
      {264,
       element("svcsub:renew", SUBJECT + "<curExpDate>2030-01-02</curExpDate>" + PERIOD + ACCESS)},
      {274, element("svcsub:transfer", SUBJECT + PERIOD + ACCESS)},
  });
  expectPayloadsKept({
      {104,
       element("svcsub:infData", "<id>i</id>" + ROID_AND_STATUS + "<registrant>r</registrant>" +
                                     CONTACT + "<service>s</service>" + PARAM + COMMON_FIELDS)},
      {444, "<svcsub:chkData><service>s</service><cd><id avail='0'>i</id></cd></svcsub:chkData>"},
      {434, element("svcsub:creData", SUBJECT + at("crDate", 1) + at("exDate", 2))},
      {654,
       element("svcsub:panData", "<id paResult='1'>i</id><service>s</service>" + PENDING_FIELDS)},
      {554, element("svcsub:renData", SUBJECT + "<roid>r</roid>" + at("exDate", 1))},
      {454, element("svcsub:trnData", SUBJECT + TRANSFER_FIELDS)},
      {410, element("svcsub:transfer", SUBJECT + PERIOD + ACCESS)},
  });
}

TEST(Svcsub, IsBuiltThroughItsAccessors) {
  EppSvcsub subscription;
  subscription.setId("i");
  subscription.setService("s");
  subscription.addParam({"lockType", "hard"});
  subscription.setPeriod(EppPeriod(6, 'm'));
  subscription.setRegistrant("r");
  subscription.addContact({"c", "vyrlock"});
  subscription.setAuthInfo(EppAuthInfo("pw", "p"));
  expectXml(
      EppCommandCreate(&subscription),
      command(element("svcsub:create", SUBJECT + PARAM + PERIOD + "<registrant>r</registrant>" +
                                           CONTACT + auth("p"))));
}

TEST(Svcsub, UpdateIsBuiltThroughItsAccessors) {
  EppCommandUpdateSvcsub update("i");
  update.setService("s");
  update.addParam({VyrLock::PARAM_LOCKTYPE, VyrLock::VALUE_LOCKTYPE_HARD});
  update.addContact({"c", EppSvcsub::CONTACT_TYPE_VYRLOCK});
  update.addStatus(EppStatus("a"));
  update.removeParam({"x", nullptr});
  update.removeContact({"d", "tech"});
  update.removeStatus(EppStatus("b"));
  update.setRegistrant("r");
  update.setNewAuthInfo(EppAuthInfo("pw", "new"));
  update.setUserid("u");
  update.setAuthInfo(EppAuthInfo("pw", "p"));
  const std::string xml =
      element("svcsub:update",
              SUBJECT + element("add", PARAM + CONTACT + "<status s='a'/>") +
                  "<rem><param name='x'/><contact type='tech'>d</contact><status s='b'/></rem>" +
                  element("chg", "<registrant>r</registrant>" + auth("new")) + ACCESS);
  expectXml(update, command(xml));
  expectCommandsKept({{254, xml}});
  EXPECT_EQ(own(EppSvcsubParam::getParamValue(update.getAddParams(), "lockType"))->elementAt(0),
            "hard");
}

TEST(Svcsub, ReaderRules) {
  const std::string scattered =
      ACCESS + "<service>s</service><id>i</id><id>j</id>" + auth("q") + "<authInfo/>";
  expectCommandsRewritten({
      {element("svcsub:create", ROID_AND_STATUS + "<param>v</param>"),
       "<svcsub:create><param name=''>v</param></svcsub:create>"},
      {element("svcsub:delete", scattered), element("svcsub:delete", SUBJECT + ACCESS)},
      {element("svcsub:info", scattered), element("svcsub:info", SUBJECT + ACCESS)},
      {element("svcsub:transfer", scattered), element("svcsub:transfer", SUBJECT + ACCESS)},
      {element("svcsub:renew", scattered),
       "<svcsub:renew><id>j</id><service>s</service><userid>u</userid></svcsub:renew>"},
      {element("svcsub:update", scattered), element("svcsub:update", "<id>i</id>" + auth("q"))},
  });
  expectPayloadsRewritten({
      {element("svcsub:infData", PERIOD), "<svcsub:infData/>"},
      {"<svcsub:chkData><service/><service>a</service><service>b</service></svcsub:chkData>",
       "<svcsub:chkData><service>a</service></svcsub:chkData>"},
      {"<svcsub:panData><service>lost</service><id>i</id></svcsub:panData>",
       "<svcsub:panData><id paResult='1'>i</id></svcsub:panData>"},
      {"<svcsub:trnData><service>lost</service><id>i</id></svcsub:trnData>",
       "<svcsub:trnData><id>i</id></svcsub:trnData>"},
  });

  const std::time_t before = std::time(nullptr);
  EXPECT_GE(read<EppResponseDataCreateSvcsub>("<svcsub:creData/>")->getCrDate(), before);
}

}  // namespace
}  // namespace epp::test

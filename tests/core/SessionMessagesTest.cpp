/*
 * Checks the messages that open, keep and close a session: greeting, hello, login, poll and
 * logout. Greetings and policies are read from XML and printed again, while logins and polls are
 * also built from menus and credentials. Several tests hand an object the value it just returned,
 * or change one object and look at another, to show that menus and credentials are copied.
 */
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

using testing::HasSubstr;

std::string greeting(const std::string& content) {
  return "<epp><greeting>" + content + "</greeting></epp>";
}

TEST(Greeting, IsReadAndWrittenWhole) {
  const std::string xml = greeting(R"(<svID>s</svID><svDate>2024-03-05T14:07:09.0Z</svDate>
    <svcMenu><version>1.0</version><lang>en</lang><lang>fr</lang><objURI>o</objURI>
      <svcExtension><extURI>e</extURI></svcExtension></svcMenu>
    <dcp><access><personalAndOther/></access>
      <statement><purpose><admin/><contact/><other/><prov/></purpose>
        <recipient><other/><ours><recDesc>d</recDesc></ours><public/><same/><unrelated/></recipient>
        <retention><legal/></retention></statement>
      <statement><purpose/><recipient/></statement>
      <expiry><relative>P1Y</relative></expiry></dcp>)");
  // Each reader accepts its own message and returns nothing for the other's, although both have an
  // epp root.
  expectRewritten<EppGreeting>({{xml, xml}, {"<epp><hello/></epp>", NOTHING}});
  expectRewritten<EppHello>({{xml, NOTHING}, {"<epp><hello/></epp>", "<epp><hello/></epp>"}});
}

TEST(Greeting, FillsInWhatTheServerLeftOut) {
  // A greeting without a date gets the current time, which cannot be earlier than this moment.
  const std::time_t before = std::time(nullptr);
  const auto bare = read<EppGreeting>(greeting(""));
  EXPECT_GE(bare->getSvDate(), before);
  // The time of reading differs from run to run, so it is replaced by 0 before the comparison.
  bare->setSvDate(0);
  expectXml(*bare,
            greeting(R"(<svID>Ombrelin EPP Server</svID><svDate>1970-01-01T00:00:00.0Z</svDate>
    <svcMenu><version>1.0</version><lang>en-US</lang>
      <objURI>urn:ietf:params:xml:ns:contact</objURI><objURI>urn:ietf:params:xml:ns:host</objURI>
      <objURI>urn:ietf:params:xml:ns:domain</objURI><objURI>urn:ietf:params:xml:ns:svcsub</objURI></svcMenu>
    <dcp><access><all/></access><statement><purpose><admin/><prov/></purpose>
      <recipient><ours/><public/></recipient><retention><stated/></retention></statement></dcp>)"));
  // Defaults stand in only for elements that are absent. The menu and the policy are present here
  // and stay empty, and the empty date reads as 0, which is 1970.
  expectRewritten<EppGreeting>(
      {{greeting("<svID/><svDate/><svcMenu><version/></svcMenu><dcp/>"),
        greeting("<svDate>1970-01-01T00:00:00.0Z</svDate><svcMenu/><dcp/>")}});
}

TEST(Greeting, ClonesAMenuButKeepsItsExtensions) {
  const auto subject = read<EppGreeting>(greeting(
      "<svcMenu><lang>en</lang><svcExtension><extURI>kept</extURI></svcExtension></svcMenu>"));
  EppServiceMenu menu;
  menu.addObjURI("o");
  menu.addExtURI("dropped");
  const EppGreeting copy = *subject;
  // Languages and object URIs are taken from the argument, so the old en is lost because the new
  // menu has no language. The extension URIs stay those of the greeting.
  subject->cloneServiceMenu(menu);
  // Here source and target are the same menu, so clearing the target first would lose the object
  // URI.
  subject->cloneServiceMenu(*subject->getSvcMenu());
  expectXml(
      *subject->getSvcMenu(),
      "<svcMenu><objURI>o</objURI><svcExtension><extURI>kept</extURI></svcExtension></svcMenu>");
  // The copy was made before the change and still has its language, so copying a greeting copies
  // its menu too.
  EXPECT_EQ(copy.getSvcMenu()->getLang()->size(), 1U);
}

TEST(Greeting, PolicyReaderRules) {
  // The last known child of access wins and unknown ones are ignored. Purpose and recipient are
  // printed even when they are missing, whereas a retention without a known child is dropped. A
  // relative expiry beats an absolute one unless it is empty, and a bare date becomes midnight.
  expectRewritten<EppDataCollectionPolicy>({
      {"<dcp><access><none/><all/><x/></access></dcp>", "<policy><access><all/></access></policy>"},
      {"<dcp><statement><retention><x/></retention></statement></dcp>",
       "<policy><statement><purpose/><recipient/></statement></policy>"},
      {"<dcp><expiry><absolute>2024-03-05</absolute><relative>P1D</relative></expiry></dcp>",
       "<policy><expiry><relative>P1D</relative></expiry></policy>"},
      {"<dcp><expiry><absolute>2024-03-05</absolute><relative/></expiry></dcp>",
       "<policy><expiry><absolute>2024-03-05T00:00:00.0Z</absolute></expiry></policy>"},
  });
}

TEST(Login, IsBuiltFromAMenuAndCredentials) {
  EppServiceMenu menu;
  menu.addVersion("1.0");
  menu.addObjURI("o");
  menu.addExtURI("e");
  EppCommandLogin login(menu, "t");
  login.setOptions(EppCredsOptions("1.0", "fr"));
  EppCreds creds("id", "old", "new");
  // Credentials without options leave the login's own options alone, so 1.0 and fr are still there
  // in the expected XML.
  creds.setOptions(nullptr);
  login.setCreds(creds);
  login.setServiceMenu(*login.getSvcs());
  // The login's getCreds() hands a new object to the caller, who has to free it. The poll command
  // below returns a pointer that it keeps itself.
  login.setCreds(*own(login.getCreds()));

  const std::string xml = R"(<login><clID>id</clID><pw>old</pw><newPW>new</newPW>
    <options><version>1.0</version><lang>fr</lang></options>
    <svcs><objURI>o</objURI><svcExtension><extURI>e</extURI></svcExtension></svcs></login><clTRID>t</clTRID>)";
  expectXml(login, command(xml));
  expectCommandsKept({{202, xml}});
}

TEST(Login, TakesOnlyTheServicesOfAGreetingsMenu) {
  const auto offer = read<EppGreeting>(
      greeting("<svcMenu><version>1.0</version><lang>en</lang><objURI>o</objURI></svcMenu>"));
  // The braces matter: with parentheses this line would declare a function.
  EppCommandLogin login{EppServiceMenu()};
  login.setOptions(nullptr);
  // Only the object and extension URIs of a menu belong into svcs. The greeting's version and
  // language must not show up in the login.
  login.setSvcs(offer->getSvcMenu());
  expectXml(login, command("<login><svcs><objURI>o</objURI></svcs></login>"));
  login.setSvcs(nullptr);
  expectXml(login, command("<login/>"));
}

TEST(Login, TakesItsOptionsFromCredentials) {
  const std::string fields =
      "<clID>id</clID><pw>old</pw><newPW>new</newPW>"
      "<options><version>2.0</version><lang>fr</lang></options>";
  const auto creds = read<EppCreds>("<creds>" + fields + "</creds>");
  ASSERT_TRUE(creds);
  EppCommandLogin login{EppServiceMenu()};
  // Unlike credentials without options, these bring their own, which become the options of the
  // login.
  login.setCreds(*creds);
  expectXml(login, command("<login>" + fields + "<svcs/></login>"));
}

TEST(Command, KeepsCredentialsWithoutSendingThem) {
  EppCommandPoll poll;
  EXPECT_EQ(poll.getCreds(), nullptr);
  EppCreds creds("id", "secret");
  creds.setOptions(nullptr);
  poll.setCreds(creds);
  // The argument points into the command itself, so the setter must copy it before it drops the
  // old credentials.
  poll.setCreds(*poll.getCreds());
  // The credentials were stored without options and come back with the defaults 1.0 and en-US.
  expectXml(*poll.getCreds(),
            "<creds><clID>id</clID><pw>secret</pw><options><version>1.0</version><lang>en-US</"
            "lang></options></creds>");
  expectXml(poll, command("<poll op='req'/>"));
  // Credentials without a password are not read at all.
  expectRewritten<EppCreds>({{"<creds><clID>id</clID></creds>", NOTHING}});
}

TEST(Command, SessionCommandsAndEnvelopeRules) {
  expectCommandsKept({
      {201, "<poll op='ack' msgID='7'/>"},
      {203,
       "<logout/><extension><ombrelin:extension><unspec>u</unspec></ombrelin:extension></"
       "extension><clTRID>t</clTRID>"},
  });
  // An empty msgID is dropped, but a missing op is printed as empty. The bare login is passed
  // over, so the logout is read and the poll behind it ignored, and the last clTRID wins. Options
  // without a language are replaced as a whole, so version 9 becomes 1.0.
  expectCommandsRewritten({
      {"<poll msgID=''/>", "<poll op=''/>"},
      {"<clTRID>a</clTRID><login/><logout/><poll/><clTRID>b</clTRID>",
       "<logout/><clTRID>b</clTRID>"},
      {"<login><options><version>9</version></options><svcs/></login>",
       "<login><options><version>1.0</version><lang>en-US</lang></options><svcs/></login>"},
      {"<info><unknown:info/></info>", NOTHING},
  });
  EXPECT_THAT(EppCommandPoll("ack", "7").toString().utf8(),
              HasSubstr(R"(<poll op="ack" msgID="7"/>)"));
}

}  // namespace
}  // namespace epp::test

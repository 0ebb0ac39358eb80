/*
 * Checks how XRI authorities, their parts and the authority commands are read from XML, built
 * through accessors and printed. The string constants and the builder functions describe the same
 * content twice, so an object filled by setters can be compared with the XML that the reader tests
 * use. Documents holds what must survive reading and printing unchanged, while the ReaderRules
 * tests pair untidy input with the form it is reduced to. A change to a shared constant therefore
 * has to be matched in its builder.
 */
#include "support/Samples.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

// Flags are passed by address, with null for a flag that is not set, so these need to be named
// objects.
constexpr bool YES = true;
constexpr bool NO = false;

// The reverse of the flags in FLAGS_AND_AGENTS, so that between them each flag is seen as both
// true and false.
const std::string OTHER_FLAGS = "<isEscrow>false</isEscrow><isContact>true</isContact>";

// One agent is external and named by authId, the other is not and is named by inumber, which
// covers both forms of a trustee.
const std::string FLAGS_AND_AGENTS = R"(<isEscrow>true</isEscrow><isContact>false</isContact>
  <escrowAgent external="1"><authId>e</authId></escrowAgent>
  <contactAgent external="0"><inumber>c</inumber></contactAgent>)";

const std::string SOCIAL =
    R"(<socialData><postalInfo><name>n</name><addr><city>c</city></addr></postalInfo>
  <voice x="1">v1</voice><voice>v2</voice><fax>f</fax><pager>p</pager><email>e1</email><email>e2</email></socialData>)";

// The elements stand in the order in which they are printed. The priorities differ from each
// other, so a value that ends up on the wrong element shows.
const std::string LISTS =
    R"(<trustee external="0"><authId>t</authId></trustee><ref priority="1">r</ref>
  <redirect priority="2" append="qxri">u</redirect><equivID priority="0">q</equivID><canonicalEquivID>k</canonicalEquivID>
  <sep><id>s</id><priority>3</priority><authority>y</authority><type match="any" select="true">t</type>
    <path select="false">p</path><uri priority="4">w</uri><mediaType>m</mediaType><ref priority="5">f</ref>
    <redirect priority="6">d</redirect><localID>l</localID><extension>x</extension></sep>)";

// Joined at start-up from the strings above. Definitions in one file are initialized in order, so
// this one has to stay below those it uses.
const std::string WHOLE = "<authId>a</authId>" + FLAGS_AND_AGENTS + ROID_AND_STATUS + SOCIAL +
                          LISTS +
                          "<iname>n</iname><inumber "
                          "priority='7'>u</inumber><iservice>s</iservice><extension>x</extension>" +
                          COMMON_FIELDS;

// Entries to remove carry just what identifies them: the ref, redirect and equivID have no
// priority here, and the endpoint has only its id.
const std::string REMOVALS =
    R"(<trustee external="0"><inumber>t</inumber></trustee><ref>r</ref><redirect>u</redirect>
  <equivID>q</equivID><canonicalEquivID>k</canonicalEquivID><sep><id>s</id></sep><status s="b"/>)";

std::string update(const std::string& content) {
  return element("xriAU:update", "<authId>a</authId>" + content);
}

// A null id counts as not given, so trustee({}, "c") prints an inumber and no authId.
EppXriTrustee trustee(const DOMString& authId, const DOMString& inumber = {},
                      bool external = false) {
  EppXriTrustee built;
  built.setAuthId(authId);
  built.setInumber(inumber);
  built.setExternal(external);
  return built;
}

// What SOCIAL holds.
EppXriSocialData socialData() {
  EppXriSocialData data;
  // The null arguments must leave no elements behind, since SOCIAL has only the name and the city.
  data.setPostalInfo(EppContactData("n", {}, EppAddress("c", {}, {}, {})));
  data.setFirstVoice(EppE164("v1", "1"));
  data.setSecondVoice(EppE164("v2"));
  data.setFax(EppE164("f"));
  data.setPager(EppE164("p"));
  data.setFirstEmail("e1");
  data.setSecondEmail("e2");
  return data;
}

// Serves the type, path and media type rules, which share these setters. A null select or match
// leaves the attribute out.
template <class Rule>
Rule rule(const DOMString& value, const bool* select = nullptr, const DOMString& match = {}) {
  Rule built;
  built.setValue(value);
  built.setSelect(select);
  built.setMatch(match);
  return built;
}

// The endpoint of LISTS.
EppXriServiceEndpoint endpoint() {
  EppXriServiceEndpoint sep;
  sep.setId("s");
  sep.setPriority(3);
  sep.setAuthority("y");
  sep.addType(rule<EppXriServiceEndpointType>("t", &YES, "any"));
  sep.addPath(rule<EppXriServiceEndpointPath>("p", &NO));
  sep.addUri(EppXriURI("w", 4));
  sep.addMediaType(rule<EppXriServiceEndpointMediaType>("m"));
  sep.addRef(EppXriRef("f", 5));
  sep.addRedirect(EppXriURI("d", 6));
  sep.addLocalID(EppXriSynonym("l"));
  sep.setExtension("x");
  return sep;
}

TEST(XriAuthority, Documents) {
  // Two chg cases are needed to see both values of each flag. The empty extension and the empty
  // socialData under rem must be kept as well: there, being present but empty has a meaning.
  expectCommandsKept({
      {105,
       element("xriAU:create",
               OTHER_FLAGS + "<socialData><postalInfo><name>n</name></postalInfo></socialData>")},
      {235, element("xriAU:delete", "<authId>a</authId>" + auth("p"))},
      {245, element("xriAU:info", "<authId control='all'>a</authId>" + auth("p"))},
      {255, update(element("add", SOCIAL + LISTS + "<status s='a'/>"))},
      {255, update(element("rem", "<socialData/>" + REMOVALS))},
      {255, update(element("chg", "<authId>b</authId>" + FLAGS_AND_AGENTS + SOCIAL + auth("new") +
                                      "<extension/>") +
                   auth("p"))},
      {255, update(element("chg", OTHER_FLAGS))},
      {275, element("xriAU:transfer", "<authId>a</authId>" +
                                          element("target", "<authId>b</authId>" + auth("t")) +
                                          "<trToken>k</trToken>" + auth("p"))},
  });
  expectPayloadsKept({
      {105, element("xriAU:infData", WHOLE)},
      {435, element("xriAU:creData", "<authId>a</authId>" + at("crDate", 1))},
      {455, element("xriAU:trnData",
                    "<authId>a</authId><target>t</target><trToken>k</trToken>" + TRANSFER_FIELDS)},
  });
}

TEST(XriAuthority, IsBuiltThroughItsAccessors) {
  EppXriAuthority built;
  built.setAuthId("a");
  built.setIsEscrow(&YES);
  built.setIsContact(&NO);
  built.setEscrowAgent(trustee("e", {}, true));
  built.setContactAgent(trustee({}, "c"));
  built.setSocialData(socialData());
  built.addTrustee(trustee("t"));
  built.addRef(EppXriRef("r", 1));
  built.addRedirect(EppXriURI("u", 2, "qxri"));
  // Priority 0 is a real value and is printed. The canonical synonym below is given none, and its
  // attribute is left out.
  built.addEquivID(EppXriSynonym("q", 0));
  built.setCanonicalEquivID(EppXriSynonym("k"));
  built.addSep(endpoint());
  built.addIname("n");
  built.addInumber(EppXriNumberAttribute("m", 7));
  built.addIservice("v");
  built.setExtension("z");
  // Printed by itself, the authority uses xriAU:xriAU as its element, whichever element it may
  // have been read from.
  expectXml(built, element("xriAU:xriAU", "<authId>a</authId>" + FLAGS_AND_AGENTS + SOCIAL + LISTS +
                                              "<iname>n</iname><inumber priority='7'>m</inumber>"
                                              "<iservice>v</iservice><extension>z</extension>"));
}

TEST(XriAuthority, UpdateAddsAndChangesThroughItsAccessors) {
  EppCommandUpdateXriAuthority built;
  built.setAuthId("a");
  // Setters ending in Added and the add methods fill the add part, while the setNew methods fill
  // chg. The two passwords must stay apart: "new" goes inside chg, "p" after it.
  built.setSocialDataAdded(socialData());
  built.addTrustee(trustee("t"));
  built.addRef(EppXriRef("r", 1));
  built.addRedirect(EppXriURI("u", 2, "qxri"));
  built.addEquivID(EppXriSynonym("q", 0));
  built.setCanonicalEquivIDAdded(EppXriSynonym("k"));
  built.addServiceEndpoint(endpoint());
  built.setNewAuthId("b");
  built.setNewIsEscrow(&YES);
  built.setNewIsContact(&NO);
  built.setNewEscrowAgent(trustee("e", {}, true));
  built.setNewContactAgent(trustee({}, "c"));
  built.setNewAuthInfo(EppAuthInfo("pw", "new"));
  built.setNewExtension("z");
  built.setAuthInfo(EppAuthInfo("pw", "p"));
  const std::string changes =
      "<authId>b</authId>" + FLAGS_AND_AGENTS + auth("new") + "<extension>z</extension>";
  expectXml(built,
            command(update(element("add", SOCIAL + LISTS) + element("chg", changes) + auth("p"))));
}

TEST(XriAuthority, UpdateRemovesAndTakesBackThroughItsAccessors) {
  // Holds both an authId and an inumber. Only the inumber is printed, as the trustee in REMOVALS
  // shows.
  const EppXriTrustee byNumber = trustee("hidden", "t");

  EppCommandUpdateXriAuthority built("first", "t");
  built.addServiceEndpoint(new EppXriServiceEndpoint("forgotten"));
  built.setNewAuthId("a");
  // The argument is the command's own new authId. It must end up as the authId in place of
  // "first", and no longer appear under chg.
  built.initStuff(built.getNewAuthId(), nullptr);
  built.freeServiceEndpointAdded();
  // An endpoint read without an id leaves no trace in the expected output, and neither does
  // "forgotten", which was freed above.
  built.sepFromXML(EppParser("<add><sep/></add>").getDocument()->getDocumentElement(),
                   built.getServiceEndpointAdded());
  // Given only an id, an added endpoint is printed with priority 10. The same id under rem is
  // printed without a priority.
  built.addServiceEndpoint(EppXriServiceEndpoint("s"));
  built.removeTrustee(byNumber);
  built.removeRef("r");
  built.removeRedirect("u");
  built.removeEquivID("q");
  built.setCanonicalEquivIDRemoved(EppXriSynonym("k"));
  // Passing the command its own value must not lose it: "k" is still expected under rem.
  built.setCanonicalEquivIDRemoved(built.getCanonicalEquivIDRemoved());
  built.removeServiceEndpoint("s");
  built.removeStatus(EppStatus("b"));
  built.setNewIsEscrow(&NO);
  built.setNewEscrowAgent(&byNumber);
  // Null takes the agent back, so chg has no escrowAgent.
  built.setNewEscrowAgent(nullptr);

  auto* social = new EppXriSocialData;
  social->setFax(EppE164("hidden"));
  // The cleared mark wins over the number, so an empty fax is printed instead of "hidden".
  social->setFaxCleared(true);
  // Social data belongs to one of add, rem and chg at a time, and the latest setter decides. It
  // moves from rem to add to chg here, and the final false must not disturb what chg holds.
  built.setSocialDataRemoved();
  built.setSocialDataAdded(social);
  built.setNewSocialData(built.getSocialDataAdded());
  built.setSocialDataRemoved(false);

  // The setter was given the address of NO, yet the getter returns the class's own constant.
  // Callers can thus compare flags by address.
  EXPECT_EQ(built.getNewIsEscrow(), &EppCommandUpdateXriAuthority::FALSEV);
  expectXml(
      built,
      command(update("<add><sep><id>s</id><priority>10</priority></sep></add>" +
                     element("rem", REMOVALS) +
                     "<chg><isEscrow>false</isEscrow><socialData><fax/></socialData></chg>")));
}

// The tests are built with hidden visibility, as a caller may be.
TEST(XriAuthority, FlagsThatWereReadPointAtTheConstantsThatACallerSees) {
  // These checks compare addresses, not values. They hold only if library and caller share one
  // object for each constant.
  const auto authority = read<EppXriAuthority>(element("xriAU:infData", WHOLE));
  EXPECT_EQ(authority->getIsEscrow(), &EppXriAuthority::trueValue);
  EXPECT_EQ(authority->getIsContact(), &EppXriAuthority::falseValue);

  const EppXriServiceEndpoint& sep = *authority->getSeps()->elementAt(0);
  EXPECT_EQ(sep.getTypes()->elementAt(0).getSelect(), &EppXriServiceEndpointRule::_TRUE);
  EXPECT_EQ(sep.getPaths()->elementAt(0).getSelect(), &EppXriServiceEndpointRule::_FALSE);

  const auto changed = read<EppCommandUpdateXriAuthority>(update(element("chg", OTHER_FLAGS)));
  EXPECT_EQ(changed->getNewIsEscrow(), &EppCommandUpdateXriAuthority::FALSEV);
  EXPECT_EQ(changed->getNewIsContact(), &EppCommandUpdateXriAuthority::TRUEV);
}

TEST(XriAuthority, CopiesItsEndpointsAndTakesNewOnesAfterFreeingThem) {
  const auto original = read<EppXriAuthority>(element("xriAU:infData", WHOLE));
  // The copy must own its endpoints: it still prints all of WHOLE after the original has freed and
  // replaced its own.
  const EppXriAuthority copy = *original;
  original->freeServiceEndpoint();
  EXPECT_EQ(original->getSeps(), nullptr);
  original->addSep(EppXriServiceEndpoint("new"));
  // The endpoint comes from the very list it is added to, and the list must still grow to two.
  original->addSep(original->getSeps()->elementAt(0));
  EXPECT_EQ(original->getSeps()->size(), 2U);
  expectXml(copy, element("xriAU:xriAU", WHOLE));
}

TEST(XriAuthority, ReaderRules) {
  const std::string added = element("add", SOCIAL);
  const std::string removed = "<rem><socialData/></rem>";
  // Empty repeats of authId, agents, social data or authInfo do not replace what was read. Order
  // matters: in a delete, authInfo before the authId is lost, while a transfer keeps it but loses
  // an early trToken. The last filled authId wins, but an endpoint to remove keeps its first id.
  // For social data the last of add and rem stands, an empty add is ignored, and an empty chg
  // discards an earlier add. An update whose authId is empty yields nothing.
  expectCommandsRewritten({
      {element("xriAU:create", WHOLE + "<escrowAgent/><socialData/><authInfo/>"),
       element("xriAU:create", "<authId>a</authId>" + FLAGS_AND_AGENTS + SOCIAL + auth("pw"))},
      {element("xriAU:delete", auth("lost") + "<authId>a</authId><authId>b</authId>"),
       "<xriAU:delete><authId>b</authId></xriAU:delete>"},
      {"<xriAU:info><authId>a</authId><authId control='all'/></xriAU:info>",
       "<xriAU:info><authId control='none'>a</authId></xriAU:info>"},
      {element("xriAU:transfer", auth("p") +
                                     "<trToken>lost</trToken><authId>a</authId><authId>b</authId>" +
                                     element("target", auth("alone")) + auth("q")),
       element("xriAU:transfer", "<authId>b</authId>" + auth("p"))},
      {update(added + removed), update(removed)},
      {update(removed + added + "<add><socialData/></add>"), update(added)},
      {update(added + "<chg><socialData/></chg>"), update("")},
      {update("<rem><sep><id>1</id><id>2</id></sep><sep/></rem>"),
       update("<rem><sep><id>1</id></sep></rem>")},
      {update("<rem><ref/></rem>"), update("<rem/>")},
      {"<xriAU:update><authId/></xriAU:update>", NOTHING},
  });
  // Without an authId, a transfer state still keeps reID and source but drops the target.
  expectPayloadsRewritten({
      {"<xriAU:trnData><reID>r</reID><target>t</target><source>s</source></xriAU:trnData>",
       "<xriAU:trnData><source>s</source><reID>r</reID></xriAU:trnData>"},
      {element("xriAU:creData", "<authId>a</authId><authId/>" + at("exDate", 1)),
       "<xriAU:creData><authId>a</authId></xriAU:creData>"},
  });
}

TEST(XriValues, ReaderRules) {
  const auto social = [](const char* content) { return element("socialData", content); };
  // An empty entry can clear an earlier one: email 1 followed by an empty email leaves just the
  // empty one. Once two emails are filled, a later empty one changes nothing. A voice with a
  // prefix is not recognised.
  expectRewritten<EppXriSocialData>({
      {social("<voice/><voice>2</voice><voice>3</voice>"), social("<voice>2</voice>")},
      {social("<voice>1</voice><voice/><fax>1</fax><fax/><pager/><pager x='9'/>"),
       social("<voice/><fax/><pager x='9'/>")},
      {social("<email/><email>1</email><email>2</email><email/>"),
       social("<email>1</email><email>2</email>")},
      {social("<email>1</email><email/>"), social("<email/>")},
      {social("<email>1</email><email/><email>2</email><email>3</email>"),
       social("<email>2</email>")},
      {social("<postalInfo/><contact:voice>1</contact:voice>"), NOTHING},
  });
  // The value t counts as true but TRUE does not. With both ids present the authId is kept, and an
  // empty inumber comes out as an empty authId.
  expectRewritten<EppXriTrustee>({
      {"<t external='t'><authId>a</authId><inumber>n</inumber></t>",
       "<trustee external='1'><authId>a</authId></trustee>"},
      {"<t external='TRUE'><inumber/></t>", "<trustee external='0'><authId/></trustee>"},
  });
  // Priorities wrap at 16 bits: 65537 - 65536 = 1, and -1 becomes 65535. An empty priority on the
  // ref gives 10, while -5 on the localID leaves the attribute out.
  expectRewritten<EppXriServiceEndpoint>({
      {"<sep><priority>65537</priority><priority/><type match='' select='TRUE'/><uri priority='-1' "
       "append=''/><ref priority=''/><localID priority='-5'/></sep>",
       "<sep><priority>1</priority><type select='false'/><uri priority='65535'/><ref "
       "priority='10'/><localID/></sep>"},
  });
}

}  // namespace
}  // namespace epp::test

/*
 * Runs the same checks for each of the eight object kinds, then tests how the readers choose
 * between several children. A table says what each kind is called and which operations it has, and
 * the fixture builds the XML for the current kind from it. Commands, payloads and factories are
 * compared by type code and by printed XML. Where a kind lacks an operation, the test expects a
 * null result instead of leaving the case out.
 */
#include <regex>

#include "support/Samples.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

// What all eight object kinds have in common, and the cells of the tables that are empty.
struct Kind {
  // Added to the base of an operation this gives the type code: domain is 2, so its create command
  // is 102 and its info command 242.
  int kind;
  std::string prefix;
  std::string identifier;
  bool renews;
  bool transfers;
  bool polled;
  // Written straight behind the tag name, so it has to begin with a space: " hosts='all'" gives
  // <name hosts='all'>.
  std::string infoAttribute = "";
};

const Kind KINDS[] = {
    {1, "contact", "id", false, true, true},
    {2, "domain", "name", true, true, true, " hosts='all'"},
    {3, "host", "name", false, false, false},
    {4, "svcsub", "id", true, true, true},
    {5, "xriAU", "authId", false, true, false, " control='none'"},
    {6, "xriINU", "inumber", true, false, false},
    {7, "xriINA", "iname", true, true, false},
    {8, "xriISV", "id", true, false, false},
};

// GoogleTest finds this by its name and argument type. The printed prefix also becomes the name of
// the test, so prefixes must be unique and consist of letters, digits or underscores.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.prefix; }

class EveryKind : public testing::TestWithParam<Kind> {
 protected:
  // The object's element, in whose content ID stands for the name of the identifier element.
  std::string object(const std::string& tag, const std::string& content = "<ID>x</ID>") const {
    // Only the whole word ID is replaced, in start and end tags alike. For a host, <ID>x</ID>
    // becomes <name>x</name>.
    return element(GetParam().prefix + ":" + tag,
                   std::regex_replace(content, std::regex("\\bID\\b"), GetParam().identifier));
  }

  // GoogleTest sets the parameter before it creates the fixture, so a member initializer may
  // already use it.
  const int kind = GetParam().kind;
};

INSTANTIATE_TEST_SUITE_P(, EveryKind, testing::ValuesIn(KINDS), testing::PrintToStringParamName());

TEST_P(EveryKind, ReadsItsCommands) {
  const std::string renewal =
      object("renew", "<ID>x</ID><curExpDate>2030-01-02</curExpDate>" + PERIOD);
  // An empty identifier in a check is kept, not skipped, so three go in and three come out.
  expectCommandsKept({
      {100 + kind, object("create")},
      {220 + kind, object("check", "<ID>x</ID><ID/><ID>y</ID>")},
      {230 + kind, object("delete")},
      {240 + kind, object("info", "<ID" + GetParam().infoAttribute + ">x</ID>")},
      {250 + kind,
       object("update", "<ID>x</ID><add><status s='a'/></add><rem><status s='b'/></rem>")},
  });
  if (GetParam().renews) expectCommandsKept({{260 + kind, renewal}});
  if (GetParam().transfers)
    expectCommandsKept(
        {{270 + kind, "<transfer op='reject'>" + object("transfer") + "</transfer>"}});

  // A command without an identifier is not read. In the renewal the last element of each name
  // wins: y replaces x, and the empty period replaces the full one and is then not printed.
  expectCommandsRewritten({
      {object("delete", ""), NOTHING},
      {object("info", ""), NOTHING},
      {object("update", ""), NOTHING},
      {object("transfer", GetParam().transfers ? "" : "<ID>x</ID>"), NOTHING},
      {object("renew", "<ID>x</ID><ID>y</ID>" + PERIOD + "<period/>"),
       GetParam().renews ? object("renew", "<ID>y</ID>") : NOTHING},
  });
}

TEST_P(EveryKind, ReadsItsPayloads) {
  expectPayloadsKept({
      {100 + kind, object("infData")},
      {430 + kind, object("creData", "<ID>x</ID>" + at("crDate", 1))},
      {440 + kind,
       object("chkData",
              "<cd><ID avail='1'>x</ID></cd><cd><ID avail='0'>y</ID><reason>r</reason></cd>")},
      {650 + kind, object("panData", "<ID paResult='0'>x</ID>" + PENDING_FIELDS)},
  });
  // Payloads that only some kinds have. The poll payload has the same type, 410, for every kind,
  // so its kind is not added.
  const std::pair<bool, Kept> optional[] = {
      {GetParam().renews,
       {550 + kind, object("renData", "<ID>x</ID><roid>r</roid>" + at("exDate", 1))}},
      {GetParam().transfers, {450 + kind, object("trnData", "<ID>x</ID>" + TRANSFER_FIELDS)}},
      {GetParam().polled, {410, object("transfer")}},
  };
  for (const auto& [exists, payload] : optional) {
    if (exists) {
      expectPayloadsKept({payload});
    } else {
      // The XML is well formed, but this kind has no such payload, so the reader must return
      // nothing.
      expectPayloadsRewritten({{payload.xml, NOTHING}});
    }
  }
  // Only 0 and lower-case false mean no, so FALSE is read as true and printed as 1. Here the first
  // identifier wins, not the last as in a renewal.
  expectPayloadsRewritten({
      {object("panData", at("paDate", 1) + "<ID paResult='FALSE'>x</ID><ID paResult='0'>y</ID>"),
       object("panData", "<ID paResult='1'>x</ID>")},
      {object("panData", PENDING_FIELDS), NOTHING},
      {object("panData", "<ID paResult='false'>x</ID>"),
       object("panData", "<ID paResult='0'>x</ID>")},
      {object("chkData", "<cd><ID avail='false'>x</ID></cd>"),
       object("chkData", "<cd><ID avail='0'>x</ID></cd>")},
  });
}

TEST_P(EveryKind, HasItsFactories) {
  const auto expectMade = [](EppCommand* made, bool exists, int type,
                             const std::string& operation) {
    // Takes ownership first, so the command is freed even if the assertion below leaves the lambda
    // early.
    const auto owner = own(made);
    // The factory must return null exactly for those kinds that lack the operation.
    ASSERT_EQ(made != nullptr, exists) << operation;
    if (!made) return;
    EXPECT_EQ(made->getEntityType(), type);
    expectXml(*made, command(operation + "<clTRID>t</clTRID>"));
  };
  expectMade(EppCommand::check(kind, "t"), true, 220 + kind, element("check", object("check", "")));
  expectMade(EppCommand::remove(kind, "x", "t"), true, 230 + kind,
             element("delete", object("delete")));
  expectMade(EppCommand::info(kind, "x", "t"), true, 240 + kind,
             element("info", object("info", "<ID" + GetParam().infoAttribute + ">x</ID>")));
  expectMade(EppCommand::update(kind, "x", "t"), true, 250 + kind,
             element("update", object("update")));
  // A new transfer has no operation yet, so its op is printed as an empty attribute.
  expectMade(EppCommand::transfer(kind, "x", "t"), GetParam().transfers, 270 + kind,
             "<transfer op=''>" + object("transfer") + "</transfer>");

  const std::time_t before = std::time(nullptr);
  EppCommandRenew* renew = EppCommand::renew(kind, "x", "t");
  if (renew) {
    // Domain and svcsub renewals start with the current time as expiry date, the other kinds with
    // an earlier one.
    EXPECT_EQ(renew->getCurExpDate() >= before,
              kind == EppObject::DOMAIN || kind == EppObject::SVCSUB);
    // A date of 0 is not printed, so one expected text serves all kinds and does not depend on the
    // clock.
    renew->setCurExpDate(0);
  }
  // Hands the pointer over: expectMade frees it and also accepts null.
  expectMade(renew, GetParam().renews, 260 + kind, element("renew", object("renew")));
}

TEST(Dispatch, UnknownKindsAndPrefixesGiveNull) {
  // 9 and 0 lie just outside the valid kinds 1 to 8.
  EXPECT_EQ(own(EppCommand::check(9, "t")), nullptr);
  EXPECT_EQ(own(EppCommand::update(0, "x", "t")), nullptr);
  // The prefix has to match as a whole: domains begins with domain but is unknown.
  expectRewritten<EppObject>({{"<domain/>", NOTHING}, {"<domains:infData/>", NOTHING}});
  expectRewritten<EppResponseDataPoll>(
      {{"<transfer/>", NOTHING}, {"<xriINA:transfer><iname>x</iname></xriINA:transfer>", NOTHING}});
}

TEST(Dispatch, TheFirstKnownChildDecides) {
  const std::string host = "<host:info><name>h</name></host:info>";
  // The second row shows that the choice is final: domain:info is known but has no name, so the
  // valid host:info behind it is not tried. In the third row the failed info does not stop the
  // reader from going on to the check. Hosts have no renewal, so host:renew counts as unknown and
  // is passed over.
  expectCommandsRewritten({
      {"<info><x/><host><name>h</name></host></info>", host},
      {"<info><domain:info/>" + host + "</info>", NOTHING},
      {"<info><domain:info/></info><check><host/><domain:check/><host:check/></check>",
       "<domain:check/>"},
      {"<renew><host:renew/><domain:renew/></renew>", "<domain:renew/>"},
  });
  // The same holds for payloads: a host has no renData, so it is skipped, but an empty panData is
  // known and ends the search with nothing.
  expectPayloadsRewritten({
      {"<host:renData/><host:chkData/><domain:chkData/>", "<host:chkData/>"},
      {"<host:panData/><host:chkData/>", NOTHING},
  });
}

TEST(Results, AreConstructedFromTheirFields) {
  const auto expectPayload = [](const EppEntity& result, const char* name,
                                const std::string& content) {
    expectXml(result, element("resData", element(name, content)));
  };
  expectPayload(EppResponseDataCreateContact("c", 1), "contact:creData",
                "<id>c</id>" + at("crDate", 1));
  expectPayload(EppResponseDataCreateHost("h", 1), "host:creData",
                "<name>h</name>" + at("crDate", 1));
  // The numbers are the creation and the expiry date in this order. In a renewal the second
  // argument is the roid and only the expiry date follows.
  expectPayload(EppResponseDataCreateDomain("d", 1, 2), "domain:creData",
                "<name>d</name>" + at("crDate", 1) + at("exDate", 2));
  expectPayload(EppResponseDataRenewDomain("d", "r", 2), "domain:renData",
                "<name>d</name><roid>r</roid>" + at("exDate", 2));
}

// A reason in the place of the flag would convert to true, which means available.
template <class Result>
concept TakesAReasonForTheFlag = requires(Result result) {
  result.add("a", "In use");
};
static_assert(!TakesAReasonForTheFlag<EppResponseDataCheckDomain>);

TEST(CheckResult, AnswersFromTheFirstEntryOfAnIdentifier) {
  // The prefix of cd does not matter, but that of the identifier does. An entry without the avail
  // flag counts as available, as for the name free.
  const auto result = read<EppResponseDataCheckHost>(R"(<host:chkData>
    <domain:cd><name avail="f">taken</name><reason>first</reason></domain:cd>
    <cd><name avail="1">taken</name><reason>second</reason></cd>
    <cd><name>free</name></cd>
    <cd><domain:name avail="0">foreign</domain:name></cd></host:chkData>)");
  EXPECT_EQ(result->getResults()->size(), 3U);
  // The answer is + for an identifier that is taken, - for one that is available and a space for
  // one that is not in the result.
  EXPECT_EQ(result->check("taken"), "+");
  EXPECT_FALSE(result->isAvailable("taken"));
  EXPECT_EQ(result->getReason("taken"), "first");
  EXPECT_EQ(result->check("free"), "-");
  EXPECT_EQ(result->check("foreign"), " ");
  // An unknown identifier counts as available here, so a caller who must tell the difference has
  // to use check().
  EXPECT_TRUE(result->isAvailable("foreign"));
}

}  // namespace
}  // namespace epp::test

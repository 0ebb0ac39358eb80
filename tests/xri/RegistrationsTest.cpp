/*
 * Checks XRI names, numbers and services: their create, update and transfer commands and the data
 * returned for them. Whole documents are read and printed unchanged, objects built through setters
 * are compared with the same strings, and the reader rules show which parts of untidy input are
 * kept. The three kinds look alike but differ in details, such as which takes a priority, so a
 * rule seen for one need not hold for another.
 */
#include "support/Samples.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

const std::string AUTHORITY = element("authority", "<authId>a</authId>" + auth("p"));
const std::string DATES = at("crDate", 1) + at("exDate", 2);
// Two passwords occur, "t" for the target authority and "p" for the transfer itself, so that a
// mix-up shows.
const std::string NAME_TRANSFER = element(
    "xriINA:transfer", "<iname>n</iname>" + element("target", "<authId>b</authId>" + auth("t")) +
                           PERIOD + "<trToken>k</trToken>" + auth("p"));
const std::string NAME_TRANSFER_STATE = element(
    "xriINA:trnData",
    "<iname>n</iname><source>s</source><target>t</target><trToken>k</trToken>" + TRANSFER_FIELDS);

TEST(XriRegistrations, Documents) {
  const std::string tail = "<authId>a</authId>" + COMMON_FIELDS;
  // All three kinds accept these status changes. The number's update adds a priority of 0, which
  // must be printed and not taken for unset.
  const std::string statuses = "<add><status s='a'/></add><rem><status s='b'/></rem>";
  expectCommandsKept({
      {106, element("xriINU:create", "<inumber>n</inumber><refId>r</refId>" + AUTHORITY + PERIOD)},
      {107, element("xriINA:create", "<iname>n</iname>" + AUTHORITY + PERIOD)},
      {256, element("xriINU:update",
                    "<inumber>n</inumber>" + statuses + "<chg><priority>0</priority></chg>")},
      {257, element("xriINA:update", "<iname>n</iname>" + statuses)},
      {258, element("xriISV:update", "<id>s</id>" + statuses)},
      {277, NAME_TRANSFER},
  });
  // An empty uri is kept in a service's infData, although creData drops it in the reader rules
  // below.
  expectPayloadsKept({
      {106, element("xriINU:infData",
                    "<inumber>n</inumber>" + ROID_AND_STATUS + "<refId>r</refId>" + tail)},
      {107, element("xriINA:infData", "<iname>n</iname>" + ROID_AND_STATUS + tail)},
      {108, element("xriISV:infData",
                    "<id>s</id>" + ROID_AND_STATUS + "<type>t</type><uri>u</uri><uri/>" + tail)},
      {436, element("xriINU:creData", "<inumber>n</inumber><refId>r</refId>" + DATES)},
      {437, element("xriINA:creData", "<iname>n</iname>" + DATES)},
      {438, element("xriISV:creData", "<id>s</id><type>t</type><uri>u</uri><uri>v</uri>" + DATES)},
      {457, NAME_TRANSFER_STATE},
  });
}

TEST(XriRegistrations, AreBuiltThroughTheirAccessors) {
  EppXriService service("s");
  service.setType("t");
  // A create command does not print uris, so this one is missing from both expected documents.
  service.addUri("left out");
  // The password is printed inside the authority element, which needs an authId. It stays out of
  // the first command and appears once the authId is set.
  service.setAuthInfo(EppAuthInfo("pw", "p"));
  service.setPeriod(EppPeriod(6, 'm'));
  expectXml(EppCommandCreate(&service),
            command(element("xriISV:create", "<id>s</id><type>t</type>" + PERIOD)));
  service.setAuthId("a");
  // The service is a local object that is used again after the first command has ended, so a
  // command must not delete it.
  expectXml(EppCommandCreate(&service),
            command(element("xriISV:create", "<id>s</id><type>t</type>" + AUTHORITY + PERIOD)));
}

TEST(XriRegistrations, ATransferIsBuiltThroughItsAccessors) {
  EppCommandTransferXriName transfer;
  // The operation becomes the op attribute of the transfer element that wraps the name's own.
  transfer.setOp(EppCommandTransfer::OPTYPE_REQUEST);
  transfer.setIname("n");
  transfer.setTargetAuthId("b");
  transfer.setTargetAuthInfo(EppAuthInfo("pw", "t"));
  transfer.setPeriod(EppPeriod(6, 'm'));
  transfer.setTrToken("k");
  transfer.setAuthInfo(EppAuthInfo("pw", "p"));
  expectXml(transfer, command("<transfer op='request'>" + NAME_TRANSFER + "</transfer>"));
}

TEST(XriRegistrations, ATransferStateIsReadThroughItsAccessors) {
  const auto state = read<EppResponseDataTransferXriName>(NAME_TRANSFER_STATE);
  EXPECT_EQ(state->getIname(), "n");
  EXPECT_EQ(state->getSource(), "s");
  EXPECT_EQ(state->getTarget(), "t");
  EXPECT_EQ(state->getTrToken(), "k");
  EXPECT_EQ(state->getTrStatus(), "pending");
  EXPECT_EQ(state->getReID(), "re");
  // The three dates have different values, 1, 2 and 3, so getters that return each other's field
  // would fail.
  EXPECT_EQ(state->getReDate(), 1);
  EXPECT_EQ(state->getAcID(), "ac");
  EXPECT_EQ(state->getAcDate(), 2);
  EXPECT_EQ(state->getExDate(), 3);
}

TEST(XriRegistrations, ReaderRules) {
  // Only an authId inside authority counts, and an authority without one does not replace the
  // first. Empty repeats of iname, period, trToken and priority are ignored. An info with an empty
  // id yields nothing, but a delete whose first id is empty is still printed, without the later
  // id. A service update drops the priority, and a number's -1 wraps to 65535.
  expectCommandsRewritten({
      {element("xriINA:create", "<authId>old</authId>" + AUTHORITY +
                                    "<authority><authInfo/></authority>" + PERIOD + "<period/>"),
       element("xriINA:create", AUTHORITY + PERIOD)},
      {"<xriINA:info><iname>a</iname><iname>b</iname><iname/></xriINA:info>",
       "<xriINA:info><iname>b</iname></xriINA:info>"},
      {"<xriINU:info><inumber/></xriINU:info>", NOTHING},
      {"<xriISV:info><id/></xriISV:info>", NOTHING},
      {"<xriISV:delete><id/><id>b</id></xriISV:delete>", "<xriISV:delete/>"},
      {"<xriISV:update><id/><add><status/></add><id>a</id><id>b</id><chg><priority>1</priority></"
       "chg></xriISV:update>",
       "<xriISV:update><id>b</id></xriISV:update>"},
      {"<xriINU:update><inumber>n</inumber><chg><priority>-1</priority><priority/></chg></"
       "xriINU:update>",
       "<xriINU:update><inumber>n</inumber><chg><priority>65535</priority></chg></xriINU:update>"},
      {element("xriINA:transfer",
               "<iname>n</iname>" + PERIOD + "<period/><trToken>k</trToken><trToken/>"),
       element("xriINA:transfer", "<iname>n</iname>" + PERIOD + "<trToken>k</trToken>")},
  });
  // A date with month 13 or no text leaves the earlier good one in place, and creData is printed
  // even without an id. In a name's transfer state, fields ahead of the iname are lost, the last
  // iname wins, and without one nothing is read.
  expectPayloadsRewritten({
      {element("xriISV:creData",
               "<type>t</type><type/><uri/>" + DATES + "<crDate>2024-13-05</crDate><exDate/>"),
       element("xriISV:creData", "<type>t</type>" + DATES)},
      {"<xriINA:trnData><reID>lost</reID><source>lost</source><iname>a</iname><iname>b</iname></"
       "xriINA:trnData>",
       "<xriINA:trnData><iname>b</iname></xriINA:trnData>"},
      {"<xriINA:trnData/>", NOTHING},
  });
}

}  // namespace
}  // namespace epp::test

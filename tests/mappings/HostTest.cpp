#include "support/Samples.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

TEST(Host, Documents) {
  const std::string addresses = "<addr ip='v6'>2001:db8::1</addr><addr>192.0.2.1</addr>";
  expectCommandsKept({
      {103, element("host:create", "<name>h</name>" + addresses)},
      {253, "<host:update><name>h</name></host:update>"},
  });
  expectPayloadsKept({
      {103, element("host:infData", "<name>h</name>" + ROID_AND_STATUS + addresses +
                                        "<clID>cl</clID>" + at("trDate", 1))},
      {433, element("host:creData", "<name>h</name>" + at("crDate", 1))},
  });
}

TEST(Host, UpdateIsBuiltThroughItsAccessors) {
  EppCommandUpdateHost update("old", "t");
  update.addStatus(EppStatus(EppHost::STATUS_CLIENT_UPDATE_PROHIBITED));
  update.addAddress(EppIpAddress("192.0.2.1", EppIpAddress::TYPE_V4));
  update.removeAddress(EppIpAddress("192.0.2.2"));
  update.removeStatus(EppStatus(EppHost::STATUS_CLIENT_DELETE_PROHIBITED));
  update.setNewName("new");
  const std::string xml = R"(<update><host:update><name>old</name>
    <add><addr ip="v4">192.0.2.1</addr><status s="clientUpdateProhibited"/></add>
    <rem><addr>192.0.2.2</addr><status s="clientDeleteProhibited"/></rem>
    <chg><name>new</name></chg></host:update></update><clTRID>t</clTRID>)";
  expectXml(update, command(xml));
  expectCommandsKept({{253, xml}});
}

TEST(Host, ReaderRules) {
  expectCommandsRewritten({
      {"<host:create><name>a</name><name>b</name><addr ip=''>x</addr><domain:clID>c</domain:clID>" +
           auth("p") + "<authInfo/></host:create>",
       "<host:create><name>b</name><addr>x</addr></host:create>"},
      {"<host:update><chg><name>lost</name></chg><name>a</name><name>b</name><add><domain:status "
       "s='s'/><domain:addr>x</domain:addr></add></host:update>",
       "<host:update><name>a</name><add><status s='s'/></add></host:update>"},
      {"<host:update><add/></host:update>", NOTHING},
      {"<host:info><name/><name>b</name></host:info>", "<host:info/>"},
  });
  expectPayloadsRewritten(
      {{element("host:creData", "<name>a</name><name/>" + at("exDate", 1)), "<host:creData/>"}});
}

}  // namespace
}  // namespace epp::test

/*
 * Checks that two classes cannot be destroyed from outside, and that setters copy what they are
 * given, so an object keeps its XML after the source has gone or changed.
 */
#include <type_traits>

#include "support/Samples.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

// Nobody can delete a contact or a command through these.
static_assert(!std::is_destructible_v<EppContactDetails>);
static_assert(!std::is_destructible_v<EppSvcsubReference>);

TEST(Setters, CopyWhatAGetterReturns) {
  auto domain = read<EppDomain>(element("domain:create", PERIOD + auth("p")));
  EppCommandTransferDomain transfer("d");
  transfer.setOp("query");
  transfer.setAuthInfo(domain->getAuthInfo());
  EppCommandRenewDomain renew("d");
  renew.setPeriod(domain->getPeriod());
  // The source goes before anything is printed. A setter that kept the getter's pointer would now
  // refer to a dead object.
  domain.reset();
  expectXml(transfer, command(element("domain:transfer", "<name>d</name>" + auth("p"))));
  expectXml(renew, command(element("domain:renew", "<name>d</name>" + PERIOD)));

  EppHost host("ns1");
  host.addAddress(EppIpAddress("192.0.2.1"));
  const EppHostAttribute attribute(host.getName(), host.getAddresses());
  host.getAddresses()->removeAllElements();
  expectXml(attribute,
            "<hostAttr><hostName>ns1</hostName><hostAddr>192.0.2.1</hostAddr></hostAttr>");
}

TEST(Setters, TakeTheirOwnValueAndClearOnNull) {
  EppContact contact;
  contact.setVoice(EppE164("+1.1"));
  contact.setFax(contact.getVoice());
  // The setter receives the very value it replaces, so it must copy before it frees the old one.
  contact.setFax(contact.getFax());
  contact.setVoice(nullptr);
  expectXml(contact, "<contact:contact><fax>+1.1</fax></contact:contact>");
}

}  // namespace
}  // namespace epp::test

#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

TEST(ObjectValues, ReaderRules) {
  expectRewritten<EppStatus>({
      {"<status s='' lang=''/>", "<status s='ok'/>"},
      {"<status s='a' lang='fr'>b</status>", "<status s='a' lang='fr'>b</status>"},
  });
  expectRewritten<EppPeriod>({
      {"<period unit='months'> 6x</period>", "<period unit='m'>6</period>"},
      {"<period>6</period>", NOTHING},
      {"<period unit='y'/>", NOTHING},
  });
  expectRewritten<EppAuthInfo>({
      {"<a><xriISV:pw roid='r'><![CDATA[p&w]]></xriISV:pw><ext/></a>",
       "<authInfo><pw roid='r'>p&amp;w</pw></authInfo>"},
      {"<a><ext>x</ext><pw>p</pw></a>", "<authInfo><ext/></authInfo>"},
      {"<a><pw/></a>", "<authInfo><pw/></authInfo>"},
      {"<a><host:pw>p</host:pw></a>", NOTHING},
  });
}

}  // namespace
}  // namespace epp::test

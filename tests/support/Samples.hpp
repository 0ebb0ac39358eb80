#pragma once

#include <string>

// Pieces that recur in the documents of the mappings' tests.
namespace epp::test {

/// An element with a date-time, this many seconds (0 to 9) after 1970.
inline std::string at(const std::string& name, int second) {
  return "<" + name + ">1970-01-01T00:00:0" + std::to_string(second) + ".0Z</" + name + ">";
}

inline std::string element(const std::string& name, const std::string& content) {
  return "<" + name + ">" + content + "</" + name + ">";
}

inline std::string auth(const std::string& password) {
  return element("authInfo", element("pw", password));
}

inline const std::string ROID_AND_STATUS =
    "<roid>R-1</roid><status s='ok'/><status s='linked' lang='en'>why</status>";

inline const std::string COMMON_FIELDS = "<clID>cl</clID><crID>cr</crID>" + at("crDate", 1) +
                                         "<upID>up</upID>" + at("upDate", 2) + at("exDate", 3) +
                                         at("trDate", 4) + auth("pw");

inline const std::string TRANSFER_FIELDS = "<trStatus>pending</trStatus><reID>re</reID>" +
                                           at("reDate", 1) + "<acID>ac</acID>" + at("acDate", 2) +
                                           at("exDate", 3);

inline const std::string PENDING_FIELDS =
    "<paTRID><epp:clTRID>c</epp:clTRID><epp:svTRID>s</epp:svTRID></paTRID>" + at("paDate", 1);

inline const std::string PERIOD = "<period unit='m'>6</period>";

}  // namespace epp::test

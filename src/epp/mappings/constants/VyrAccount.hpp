#pragma once

namespace epp {

/// The account service and the names of its parameters, for EppSvcsub.
class VyrAccount {
 public:
  static constexpr const char* ID = "VYRaccount";
  static constexpr const char* PARAM_DISTLIST = "distList";
  static constexpr const char* PARAM_LANGPREF = "langPref";
  static constexpr const char* PARAM_SVCLIST = "svcList";

  VyrAccount() = delete;
};

}  // namespace epp

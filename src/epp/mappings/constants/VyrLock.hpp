#pragma once

namespace epp {

/// The lock service with the names and values of its parameters, for EppSvcsub.
class VyrLock {
 public:
  static constexpr const char* ID = "VYRlock";
  static constexpr const char* PARAM_DOMAIN = "domain";
  static constexpr const char* PARAM_DOMAIN_AUTHINFO = "domainAuthInfo";
  static constexpr const char* PARAM_VYRACCOUNT = "vyrAccount";
  static constexpr const char* PARAM_USERID = "userid";
  static constexpr const char* PARAM_PASSWORD = "password";

  static constexpr const char* PARAM_LOCKTYPE = "lockType";
  static constexpr const char* VALUE_LOCKTYPE_SOFT = "soft";
  static constexpr const char* VALUE_LOCKTYPE_HARD = "hard";

  static constexpr const char* PARAM_LOCKSTATE = "lockState";
  static constexpr const char* VALUE_LOCKSTATE_ON = "on";
  static constexpr const char* VALUE_LOCKSTATE_OFF = "off";

  VyrLock() = delete;
};

}  // namespace epp

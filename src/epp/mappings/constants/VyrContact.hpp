#pragma once

namespace epp {

/// The names of the contact attributes that go with the protection services.
class VyrContact {
 public:
  static constexpr const char* VYR_USERID = "UserId";
  static constexpr const char* VYR_PASSWORD = "Password";
  static constexpr const char* VYR_NEWPASSWORD = "NewPassword";
  static constexpr const char* VYR_CONTACT_TITLE = "Title";
  static constexpr const char* VYR_CONTACT_PAGER = "Pager";
  static constexpr const char* VYR_CONTACT_PHONE = "SecondaryPhone";
  static constexpr const char* VYR_CONTACT_PHONEEXT = "SecondaryPhoneExtension";
  static constexpr const char* VYR_CONTACT_EMAIL = "SecondaryEmail";

  VyrContact() = delete;
};

}  // namespace epp

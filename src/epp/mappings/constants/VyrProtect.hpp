#pragma once

#include "epp/mappings/constants/VyrAccount.hpp"
#include "epp/mappings/constants/VyrLock.hpp"

namespace epp {

/// The identifiers of the two protection services.
class VyrProtect {
 public:
  static constexpr const char* VYR_ACCOUNT = VyrAccount::ID;
  static constexpr const char* VYR_LOCK = VyrLock::ID;

  VyrProtect() = delete;
};

}  // namespace epp

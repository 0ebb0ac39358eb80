#pragma once

namespace epp {

/// The names of two attributes that a registry may ask of a registrant.
class QvRegistrant {
 public:
  static constexpr const char* APPLICATION_PURPOSE = "AppPurpose";
  static constexpr const char* NEXUS_CATEGORY = "NexusCategory";

  QvRegistrant() = delete;
};

}  // namespace epp

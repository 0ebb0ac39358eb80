#pragma once

#include <array>

#include "epp/core/EppEntity.hpp"

namespace epp {

/// The items of a contact that are to be disclosed, or withheld, against the server's policy.
class EppContactDisclose : public EppEntity {
 public:
  static constexpr int TAG_NAME_INT = 1;
  static constexpr int TAG_NAME_LOC = 2;
  static constexpr int TAG_ORG_INT = 3;
  static constexpr int TAG_ORG_LOC = 4;
  static constexpr int TAG_ADDR_INT = 5;
  static constexpr int TAG_ADDR_LOC = 6;
  static constexpr int TAG_VOICE = 7;
  static constexpr int TAG_FAX = 8;
  static constexpr int TAG_EMAIL = 9;

  /// True, as at first, to disclose the listed items; false to withhold them.
  bool getFlag() const { return flag_; }
  void setFlag(bool flag) { flag_ = flag; }

  /// Whether an item is listed. Any code but a TAG_ constant reads as false and cannot be set.
  bool get(int tag) const;
  void set(int tag, bool value);

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("disclose"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppContactDisclose* fromXML(const DOM_Node& node);

 private:
  bool flag_ = true;
  std::array<bool, TAG_EMAIL> items_{};
};

}  // namespace epp

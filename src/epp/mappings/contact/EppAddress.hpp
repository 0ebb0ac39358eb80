#pragma once

#include <array>

#include "epp/core/EppEntity.hpp"

namespace epp {

/// A postal address with up to three street lines.
class EppAddress : public EppEntity {
 public:
  EppAddress() = default;
  EppAddress(const DOMString& city, const DOMString& sp, const DOMString& pc, const DOMString& cc)
      : city_(city), sp_(sp), pc_(pc), cc_(cc) {}
  EppAddress(const DOMString& street, const DOMString& city, const DOMString& sp,
             const DOMString& pc, const DOMString& cc)
      : EppAddress(city, sp, pc, cc) {
    setStreet(0, street);
  }
  /// `street` is as for setStreet.
  EppAddress(const DOMString* street, const DOMString& city, const DOMString& sp,
             const DOMString& pc, const DOMString& cc)
      : EppAddress(city, sp, pc, cc) {
    setStreet(street);
  }

  /// Unset lines are not written, so the others close up.
  const std::array<DOMString, 3>& getStreet() const { return street_; }
  void setStreet(const std::array<DOMString, 3>& street) { street_ = street; }
  /// Copies three lines from an array that stays the caller's; null unsets them.
  void setStreet(const DOMString* street);
  /// An index other than 0, 1 or 2 changes nothing.
  void setStreet(int index, const DOMString& line);

  const DOMString& getCity() const { return city_; }
  void setCity(const DOMString& city) { city_ = city; }

  /// The state or province.
  const DOMString& getSp() const { return sp_; }
  void setSp(const DOMString& sp) { sp_ = sp; }

  /// The postal code.
  const DOMString& getPc() const { return pc_; }
  void setPc(const DOMString& pc) { pc_ = pc; }

  /// The two-letter country code.
  const DOMString& getCc() const { return cc_; }
  void setCc(const DOMString& cc) { cc_ = cc; }

  /// True when no field is set.
  bool isNull() const;

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("address"); }
  using EppEntity::toString;

  /// Never null. Street lines after the third are dropped. The caller deletes the result.
  [[nodiscard]] static EppAddress* fromXML(const DOM_Node& node);

 private:
  std::array<DOMString, 3> street_;
  DOMString city_;
  DOMString sp_;
  DOMString pc_;
  DOMString cc_;
};

}  // namespace epp

#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// A registration period; one year unless set otherwise.
class EppPeriod : public EppEntity {
 public:
  static constexpr char UNIT_YEAR = 'y';
  static constexpr char UNIT_MONTH = 'm';

  EppPeriod() = default;
  EppPeriod(int value, char unit) : value_(value), unit_(unit) {}

  int getValue() const { return value_; }
  void setValue(int value) { value_ = value; }

  char getUnit() const { return unit_; }
  void setUnit(char unit) { unit_ = unit; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("period"); }
  using EppEntity::toString;

  /// Null without a text or without a unit. The caller deletes the result.
  [[nodiscard]] static EppPeriod* fromXML(const DOM_Node& node);

 private:
  int value_ = 1;
  char unit_ = UNIT_YEAR;
};

}  // namespace epp

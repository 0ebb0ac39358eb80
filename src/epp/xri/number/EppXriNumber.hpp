#pragma once

#include <cstdint>

#include "epp/core/EppEntity.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/xri/EppXriRegistration.hpp"

namespace epp {

/// An i-number. Its priority is no part of the object; see EppCommandUpdateXriNumber.
class EppXriNumber : public EppXriRegistration {
 public:
  static constexpr ObjectNames NAMES{"xriINU", "inumber"};

  static constexpr std::uint16_t DEFAULT_PRIORITY = 10;

  static constexpr const char* STATUS_TERMINATED = "terminated";

  explicit EppXriNumber(const DOMString& inumber = {}) : inumber_(inumber) {}

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  const DOMString& getRefId() const { return refId_; }
  void setRefId(const DOMString& refId) { refId_ = refId; }

  int getEntityType() const override { return TYPE_EppXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("xriINU"); }
  using EppEntity::toString;

  /// Reads <xriINU:create> or <xriINU:infData>; never null. The caller deletes the result.
  [[nodiscard]] static EppXriNumber* fromXML(const DOM_Node& node);

 private:
  DOMString inumber_;
  DOMString refId_;
};

}  // namespace epp

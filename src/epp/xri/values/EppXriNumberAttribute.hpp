#pragma once

#include <cstdint>

#include "epp/core/EppEntity.hpp"

namespace epp {

/// An i-number that an authority holds, with its priority.
class EppXriNumberAttribute : public EppEntity {
 public:
  static constexpr std::uint16_t DEFAULT_PRIORITY = 10;

  explicit EppXriNumberAttribute(const DOMString& inumber = {},
                                 std::uint16_t priority = DEFAULT_PRIORITY)
      : inumber_(inumber), priority_(priority) {}

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  std::uint16_t getPriority() const { return priority_; }
  void setPriority(std::uint16_t priority) { priority_ = priority; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("inumber"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppXriNumberAttribute* fromXML(const DOM_Node& node);

 private:
  DOMString inumber_;
  std::uint16_t priority_ = DEFAULT_PRIORITY;
};

}  // namespace epp

#pragma once

#include <cstdint>

#include "epp/core/EppEntity.hpp"

namespace epp {

/// A reference to another XRI.
class EppXriRef : public EppEntity {
 public:
  static constexpr std::uint16_t DEFAULT_PRIORITY = 10;

  explicit EppXriRef(const DOMString& ref = {}, std::uint16_t priority = DEFAULT_PRIORITY)
      : ref_(ref), priority_(priority) {}

  const DOMString& getRef() const { return ref_; }
  void setRef(const DOMString& ref) { ref_ = ref; }

  std::uint16_t getPriority() const { return priority_; }
  void setPriority(std::uint16_t priority) { priority_ = priority; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("ref"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppXriRef* fromXML(const DOM_Node& node);

 private:
  DOMString ref_;
  std::uint16_t priority_ = DEFAULT_PRIORITY;
};

}  // namespace epp

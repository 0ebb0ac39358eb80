#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// A trustee or agent of an authority, named by an authority identifier or by an i-number. Where
/// both are set, only the i-number is written.
class EppXriTrustee : public EppEntity {
 public:
  const DOMString& getAuthId() const { return authId_; }
  void setAuthId(const DOMString& authId) { authId_ = authId; }

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  bool getExternal() const { return external_; }
  void setExternal(bool external) { external_ = external; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("trustee"); }
  using EppEntity::toString;

  /// Null without an <authId> or <inumber> child. The caller deletes the result.
  [[nodiscard]] static EppXriTrustee* fromXML(const DOM_Node& node);

 private:
  DOMString authId_;
  DOMString inumber_;
  bool external_ = false;
};

}  // namespace epp

#pragma once

#include "epp/core/command/EppCommandDelete.hpp"

namespace epp {

/// Deletes an i-number.
class EppCommandDeleteXriNumber : public EppCommandDelete {
 public:
  explicit EppCommandDeleteXriNumber(const DOMString& inumber = {}, const DOMString& clTRID = {})
      : EppCommandDelete(clTRID), inumber_(inumber) {}

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  int getEntityType() const override { return TYPE_EppCommandDeleteXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINU:delete>; null without <inumber>. The caller deletes the result.
  [[nodiscard]] static EppCommandDeleteXriNumber* fromXML(const DOM_Node& node);

 private:
  DOMString inumber_;
};

}  // namespace epp

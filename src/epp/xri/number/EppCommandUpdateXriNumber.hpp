#pragma once

#include "epp/core/command/EppCommandUpdate.hpp"

namespace epp {

/// Adds and removes statuses of an i-number, and changes its priority.
class EppCommandUpdateXriNumber : public EppCommandUpdate {
 public:
  explicit EppCommandUpdateXriNumber(const DOMString& inumber = {}, const DOMString& clTRID = {})
      : EppCommandUpdate(clTRID), inumber_(inumber) {}

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  /// The new priority; negative, as at first, for no change.
  int getPriority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }

  int getEntityType() const override { return TYPE_EppCommandUpdateXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINU:update>; null without <inumber> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandUpdateXriNumber* fromXML(const DOM_Node& node);

  /// Reads a <chg> block into the command.
  void addNewStuff(const DOM_Node& chg);

 private:
  DOMString inumber_;
  int priority_ = -1;
};

}  // namespace epp

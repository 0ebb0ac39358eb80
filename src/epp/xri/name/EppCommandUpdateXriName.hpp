#pragma once

#include "epp/core/command/EppCommandUpdate.hpp"

namespace epp {

/// Adds and removes statuses of an i-name.
class EppCommandUpdateXriName : public EppCommandUpdate {
 public:
  explicit EppCommandUpdateXriName(const DOMString& iname = {}, const DOMString& clTRID = {})
      : EppCommandUpdate(clTRID), iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  int getEntityType() const override { return TYPE_EppCommandUpdateXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:update>; null without <iname> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandUpdateXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
};

}  // namespace epp

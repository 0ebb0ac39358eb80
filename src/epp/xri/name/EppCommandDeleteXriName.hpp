#pragma once

#include "epp/core/command/EppCommandDelete.hpp"

namespace epp {

/// Deletes an i-name.
class EppCommandDeleteXriName : public EppCommandDelete {
 public:
  explicit EppCommandDeleteXriName(const DOMString& iname = {}, const DOMString& clTRID = {})
      : EppCommandDelete(clTRID), iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  int getEntityType() const override { return TYPE_EppCommandDeleteXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:delete>; null without <iname>. The caller deletes the result.
  [[nodiscard]] static EppCommandDeleteXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
};

}  // namespace epp

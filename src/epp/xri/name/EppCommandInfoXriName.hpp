#pragma once

#include "epp/core/command/EppCommandInfo.hpp"

namespace epp {

/// Asks for the data of an i-name.
class EppCommandInfoXriName : public EppCommandInfo {
 public:
  explicit EppCommandInfoXriName(const DOMString& iname = {}, const DOMString& clTRID = {})
      : EppCommandInfo(clTRID), iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  int getEntityType() const override { return TYPE_EppCommandInfoXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:info>; null without <iname> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandInfoXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
};

}  // namespace epp

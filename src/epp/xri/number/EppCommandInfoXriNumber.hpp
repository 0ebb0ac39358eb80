#pragma once

#include "epp/core/command/EppCommandInfo.hpp"

namespace epp {

/// Asks for the data of an i-number.
class EppCommandInfoXriNumber : public EppCommandInfo {
 public:
  explicit EppCommandInfoXriNumber(const DOMString& inumber = {}, const DOMString& clTRID = {})
      : EppCommandInfo(clTRID), inumber_(inumber) {}

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  int getEntityType() const override { return TYPE_EppCommandInfoXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINU:info>; null without <inumber> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandInfoXriNumber* fromXML(const DOM_Node& node);

 private:
  DOMString inumber_;
};

}  // namespace epp

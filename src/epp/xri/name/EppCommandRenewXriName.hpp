/*
 * Holds a renew command: the i-name is kept here, while the expiry date and clTRID go to the base
 * class.
 */
#pragma once

#include <ctime>

#include "epp/core/command/EppCommandRenew.hpp"

namespace epp {

/// Renews an i-name.
class EppCommandRenewXriName : public EppCommandRenew {
 public:
  explicit EppCommandRenewXriName(const DOMString& iname = {}, const DOMString& clTRID = {})
      : EppCommandRenew(clTRID), iname_(iname) {}
  // Takes the expiry date but no clTRID. As curExpDate has no default, a call with only a name
  // picks the constructor above.
  EppCommandRenewXriName(const DOMString& iname, std::time_t curExpDate)
      : EppCommandRenew(curExpDate), iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  int getEntityType() const override { return TYPE_EppCommandRenewXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:renew>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandRenewXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
};

}  // namespace epp

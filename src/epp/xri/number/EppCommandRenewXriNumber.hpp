/*
 * Declares the renewal command for an i-number, which keeps the identifier here and leaves the
 * expiry date and transaction id to its base class.
 */
#pragma once

#include <ctime>

#include "epp/core/command/EppCommandRenew.hpp"

namespace epp {

/// Renews an i-number.
class EppCommandRenewXriNumber : public EppCommandRenew {
 public:
  explicit EppCommandRenewXriNumber(const DOMString& inumber = {}, const DOMString& clTRID = {})
      : EppCommandRenew(clTRID), inumber_(inumber) {}
  // The type of the second argument selects the constructor: a time_t sets the current expiry
  // date, and no clTRID is passed on.
  EppCommandRenewXriNumber(const DOMString& inumber, std::time_t curExpDate)
      : EppCommandRenew(curExpDate), inumber_(inumber) {}

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  int getEntityType() const override { return TYPE_EppCommandRenewXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINU:renew>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandRenewXriNumber* fromXML(const DOM_Node& node);

 private:
  DOMString inumber_;
};

}  // namespace epp

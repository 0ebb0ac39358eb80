/*
 * Adds a domain name to the shared renew command, whose base class holds the current expiry date
 * and the client transaction identifier. The name is stored as given, without a check.
 */
#pragma once

#include <ctime>

#include "epp/core/command/EppCommandRenew.hpp"

namespace epp {

/// Renews a domain.
class EppCommandRenewDomain : public EppCommandRenew {
 public:
  explicit EppCommandRenewDomain(const DOMString& name = {}, const DOMString& clTRID = {})
      : EppCommandRenew(clTRID), name_(name) {}
  // Takes no clTRID; a caller that wants its own must set it afterwards.
  EppCommandRenewDomain(const DOMString& name, std::time_t curExpDate)
      : EppCommandRenew(curExpDate), name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  int getEntityType() const override { return TYPE_EppCommandRenewDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:renew>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandRenewDomain* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
};

}  // namespace epp

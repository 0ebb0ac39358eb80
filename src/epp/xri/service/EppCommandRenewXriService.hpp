/*
 * Declares the renewal command for an i-service, which keeps the id here and leaves the expiry
 * date and transaction id to its base class.
 */
#pragma once

#include <ctime>

#include "epp/core/command/EppCommandRenew.hpp"

namespace epp {

/// Renews an i-service.
class EppCommandRenewXriService : public EppCommandRenew {
 public:
  explicit EppCommandRenewXriService(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandRenew(clTRID), id_(id) {}
  // The type of the second argument selects the constructor: a time_t sets the current expiry
  // date, without a clTRID.
  EppCommandRenewXriService(const DOMString& id, std::time_t curExpDate)
      : EppCommandRenew(curExpDate), id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppCommandRenewXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriISV:renew>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandRenewXriService* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

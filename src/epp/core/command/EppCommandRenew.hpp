#pragma once

#include <ctime>

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommand.hpp"
#include "epp/core/object/EppPeriod.hpp"

namespace epp {

/// The base of the commands that extend a registration.
class EppCommandRenew : public EppCommand {
 public:
  /// The expiry date on record, which keeps a repeated command from renewing twice. Only its day in
  /// UTC is sent.
  std::time_t getCurExpDate() const { return curExpDate_; }
  void setCurExpDate(std::time_t curExpDate) { curExpDate_ = curExpDate; }

  const EppPeriod* getPeriod() const { return period_.get(); }
  EppPeriod* getPeriod() { return period_.get(); }
  void setPeriod(const EppPeriod& period) { period_.assign(period); }
  void setPeriod(const EppPeriod* period) { period_.assign(period); }

  int getEntityType() const override { return TYPE_EppCommandRenew; }
  DOMString toString() const override { return toString("renew"); }
  using EppEntity::toString;

  /// Reads <renew> as the command of the object inside; null when there is none. The caller deletes
  /// the result.
  [[nodiscard]] static EppCommandRenew* fromXML(const DOM_Node& node);

 protected:
  explicit EppCommandRenew(const DOMString& clTRID = {}) : EppCommand(clTRID) {}
  explicit EppCommandRenew(std::time_t curExpDate) : curExpDate_(curExpDate) {}

 private:
  std::time_t curExpDate_ = 0;
  Owned<EppPeriod> period_;
};

}  // namespace epp

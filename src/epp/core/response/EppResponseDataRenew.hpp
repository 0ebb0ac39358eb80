#pragma once

#include <ctime>

#include "epp/core/response/EppResponseData.hpp"

namespace epp {

/// The base of the renew results.
class EppResponseDataRenew : public EppResponseData {
 public:
  const DOMString& getRoid() const { return roid_; }
  void setRoid(const DOMString& roid) { roid_ = roid; }

  /// The new expiry date.
  std::time_t getExDate() const { return exDate_; }
  void setExDate(std::time_t exDate) { exDate_ = exDate; }

  int getEntityType() const override { return TYPE_EppResponseDataRenew; }

 private:
  DOMString roid_;
  std::time_t exDate_ = 0;
};

}  // namespace epp

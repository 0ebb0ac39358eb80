#pragma once

#include <ctime>

#include "epp/core/response/EppResponseData.hpp"

namespace epp {

/// The base of the create results.
class EppResponseDataCreate : public EppResponseData {
 public:
  /// No create result writes or reads this.
  const DOMString& getRoid() const { return roid_; }
  void setRoid(const DOMString& roid) { roid_ = roid; }

  std::time_t getCrDate() const { return crDate_; }
  void setCrDate(std::time_t crDate) { crDate_ = crDate; }

  int getEntityType() const override { return TYPE_EppResponseDataCreate; }

 private:
  DOMString roid_;
  std::time_t crDate_ = 0;
};

}  // namespace epp

#pragma once

#include <ctime>

#include "epp/core/response/EppResponseData.hpp"

namespace epp {

/// The base of the transfer states.
class EppResponseDataTransfer : public EppResponseData {
 public:
  static constexpr const char* STATUS_PENDING = "pending";
  static constexpr const char* STATUS_CLIENT_APPROVED = "clientApproved";
  static constexpr const char* STATUS_CLIENT_CANCELLED = "clientCancelled";
  static constexpr const char* STATUS_CLIENT_REJECTED = "clientRejected";
  static constexpr const char* STATUS_SERVER_APPROVED = "serverApproved";
  static constexpr const char* STATUS_SERVER_CANCELLED = "serverCancelled";

  const DOMString& getTrStatus() const { return trStatus_; }
  void setTrStatus(const DOMString& trStatus) { trStatus_ = trStatus; }

  /// Who requested the transfer, and when.
  const DOMString& getReID() const { return reID_; }
  void setReID(const DOMString& reID) { reID_ = reID; }

  std::time_t getReDate() const { return reDate_; }
  void setReDate(std::time_t reDate) { reDate_ = reDate; }

  /// Who is to act on it, and by when; or who did, and when.
  const DOMString& getAcID() const { return acID_; }
  void setAcID(const DOMString& acID) { acID_ = acID; }

  std::time_t getAcDate() const { return acDate_; }
  void setAcDate(std::time_t acDate) { acDate_ = acDate; }

  /// The object's expiry date after the transfer.
  std::time_t getExDate() const { return exDate_; }
  void setExDate(std::time_t exDate) { exDate_ = exDate; }

  int getEntityType() const override { return TYPE_EppResponseDataTransfer; }

  /// Appends the fields above.
  void toXMLCommon(DOM_Document& doc, DOM_Element body) const;

  /// Reads `child` if `name` is that of a field above, bare or with the prefix of an object that
  /// can be transferred.
  void fromXMLCommon(const DOM_Node& child, const DOMString& name);

 private:
  DOMString trStatus_;
  DOMString reID_;
  std::time_t reDate_ = 0;
  DOMString acID_;
  std::time_t acDate_ = 0;
  std::time_t exDate_ = 0;
};

}  // namespace epp

#pragma once

#include <ctime>

#include "epp/core/response/EppResponseData.hpp"
#include "epp/core/response/EppTransactionId.hpp"

namespace epp {

/// The base of the notices that an action which was left pending has ended.
class EppResponseDataPending : public EppResponseData {
 public:
  /// Whether the action succeeded. It reads as true unless the server said "0", "f" or "false".
  bool getPaResult() const { return paResult_; }
  void setPaResult(bool paResult) { paResult_ = paResult; }

  /// The transaction that started the action, written only when both of its ids are set.
  const EppTransactionId& getPaTRID() const { return paTRID_; }
  void setPaTRID(const EppTransactionId& paTRID) { paTRID_ = paTRID; }

  /// When the action ended.
  std::time_t getPaDate() const { return paDate_; }
  void setPaDate(std::time_t paDate) { paDate_ = paDate; }

  /// Appends <paTRID> and <paDate>.
  void toXMLCommon(DOM_Document& doc, DOM_Element body) const;

  /// Reads `child` if `name` is one of those two, bare or with `prefix`.
  void fromXMLCommon(const DOM_Node& child, const DOMString& name, const DOMString& prefix);

 private:
  bool paResult_ = false;
  EppTransactionId paTRID_;
  std::time_t paDate_ = 0;
};

}  // namespace epp

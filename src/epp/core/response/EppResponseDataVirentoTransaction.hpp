#pragma once

#include <ctime>

#include "epp/core/EppEntity.hpp"
#include "epp/core/response/EppResponseData.hpp"

namespace epp {

/// A registry's report of an operation on an object, usually from the message queue. It has no type
/// code of its own.
class EppResponseDataVirentoTransaction : public EppResponseData {
 public:
  EppResponseDataVirentoTransaction() = default;
  EppResponseDataVirentoTransaction(const DOMString& objId, const DOMString& objType,
                                    const DOMString& operation, std::time_t trnDate)
      : objId_(objId), objType_(objType), operation_(operation), trnDate_(trnDate) {}

  const DOMString& getObjId() const { return objId_; }
  void setObjId(const DOMString& objId) { objId_ = objId; }

  const DOMString& getObjType() const { return objType_; }
  void setObjType(const DOMString& objType) { objType_ = objType; }

  const DOMString& getOperation() const { return operation_; }
  void setOperation(const DOMString& operation) { operation_ = operation; }

  std::time_t getTrnDate() const { return trnDate_; }
  void setTrnDate(std::time_t trnDate) { trnDate_ = trnDate; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("virento"); }
  using EppEntity::toString;

  /// Reads <virento:trnData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataVirentoTransaction* fromXML(const DOM_Node& node);

 private:
  DOMString objId_;
  DOMString objType_;
  DOMString operation_;
  std::time_t trnDate_ = 0;
};

}  // namespace epp

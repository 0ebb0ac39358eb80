/*
 * Holds what a registry reports after creating an i-number: the identifier, refId and expiry date
 * live here, while the creation date comes from the base class.
 */
#pragma once

#include <ctime>

#include "epp/core/response/EppResponseDataCreate.hpp"

namespace epp {

/// The result of creating an i-number.
class EppResponseDataCreateXriNumber : public EppResponseDataCreate {
 public:
  explicit EppResponseDataCreateXriNumber(const DOMString& inumber = {}) : inumber_(inumber) {}

  const DOMString& getInumber() const { return inumber_; }
  void setInumber(const DOMString& inumber) { inumber_ = inumber; }

  const DOMString& getRefId() const { return refId_; }
  void setRefId(const DOMString& refId) { refId_ = refId; }

  // Returns 0 until a date has been set or read.
  std::time_t getExDate() const { return exDate_; }
  void setExDate(std::time_t exDate) { exDate_ = exDate; }

  int getEntityType() const override { return TYPE_EppResponseDataCreateXriNumber; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINU:creData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCreateXriNumber* fromXML(const DOM_Node& node);

 private:
  DOMString inumber_;
  DOMString refId_;
  // toXML hands this to the writer without testing it, so an unset date reaches the writer as 0.
  std::time_t exDate_ = 0;
};

}  // namespace epp

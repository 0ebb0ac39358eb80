#pragma once

#include <ctime>

#include "epp/core/response/EppResponseDataCreate.hpp"

namespace epp {

/// The result of creating an i-name.
class EppResponseDataCreateXriName : public EppResponseDataCreate {
 public:
  explicit EppResponseDataCreateXriName(const DOMString& iname = {}) : iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  std::time_t getExDate() const { return exDate_; }
  void setExDate(std::time_t exDate) { exDate_ = exDate; }

  int getEntityType() const override { return TYPE_EppResponseDataCreateXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:creData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCreateXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
  std::time_t exDate_ = 0;
};

}  // namespace epp

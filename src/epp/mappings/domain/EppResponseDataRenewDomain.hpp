#pragma once

#include <ctime>

#include "epp/core/response/EppResponseDataRenew.hpp"

namespace epp {

/// The result of renewing a domain.
class EppResponseDataRenewDomain : public EppResponseDataRenew {
 public:
  explicit EppResponseDataRenewDomain(const DOMString& name = {}) : name_(name) {}
  EppResponseDataRenewDomain(const DOMString& name, const DOMString& roid, std::time_t exDate)
      : name_(name) {
    setRoid(roid);
    setExDate(exDate);
  }

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  int getEntityType() const override { return TYPE_EppResponseDataRenewDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:renData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataRenewDomain* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
};

}  // namespace epp

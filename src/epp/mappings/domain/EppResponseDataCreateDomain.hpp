#pragma once

#include <ctime>

#include "epp/core/response/EppResponseDataCreate.hpp"

namespace epp {

/// The result of creating a domain.
class EppResponseDataCreateDomain : public EppResponseDataCreate {
 public:
  explicit EppResponseDataCreateDomain(const DOMString& name = {}) : name_(name) {}
  EppResponseDataCreateDomain(const DOMString& name, std::time_t crDate, std::time_t exDate)
      : name_(name), exDate_(exDate) {
    setCrDate(crDate);
  }

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  std::time_t getExDate() const { return exDate_; }
  void setExDate(std::time_t exDate) { exDate_ = exDate; }

  int getEntityType() const override { return TYPE_EppResponseDataCreateDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:creData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCreateDomain* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
  std::time_t exDate_ = 0;
};

}  // namespace epp

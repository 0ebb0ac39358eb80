#pragma once

#include <ctime>

#include "epp/core/response/EppResponseDataCreate.hpp"

namespace epp {

/// The result of creating a host.
class EppResponseDataCreateHost : public EppResponseDataCreate {
 public:
  explicit EppResponseDataCreateHost(const DOMString& name = {}) : name_(name) {}
  EppResponseDataCreateHost(const DOMString& name, std::time_t crDate) : name_(name) {
    setCrDate(crDate);
  }

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  int getEntityType() const override { return TYPE_EppResponseDataCreateHost; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <host:creData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCreateHost* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
};

}  // namespace epp

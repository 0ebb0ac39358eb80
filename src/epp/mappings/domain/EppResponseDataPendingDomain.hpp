#pragma once

#include "epp/core/response/EppResponseDataPending.hpp"

namespace epp {

/// The notice that a pending action on a domain has ended.
class EppResponseDataPendingDomain : public EppResponseDataPending {
 public:
  explicit EppResponseDataPendingDomain(const DOMString& name = {}) : name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  int getEntityType() const override { return TYPE_EppResponseDataPendingDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:panData>; null without <name>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataPendingDomain* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
};

}  // namespace epp

#pragma once

#include "epp/core/response/EppResponseDataPending.hpp"

namespace epp {

/// The notice that a pending action on a host has ended.
class EppResponseDataPendingHost : public EppResponseDataPending {
 public:
  explicit EppResponseDataPendingHost(const DOMString& name = {}) : name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  int getEntityType() const override { return TYPE_EppResponseDataPendingHost; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <host:panData>; null without <name>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataPendingHost* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
};

}  // namespace epp

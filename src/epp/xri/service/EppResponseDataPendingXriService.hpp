#pragma once

#include "epp/core/response/EppResponseDataPending.hpp"

namespace epp {

/// The notice that a pending action on an i-service has ended.
class EppResponseDataPendingXriService : public EppResponseDataPending {
 public:
  explicit EppResponseDataPendingXriService(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppResponseDataPendingXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriISV:panData>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataPendingXriService* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

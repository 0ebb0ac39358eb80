#pragma once

#include "epp/core/response/EppResponseDataPending.hpp"

namespace epp {

/// The notice that a pending action on a subscription has ended.
class EppResponseDataPendingSvcsub : public EppResponseDataPending {
 public:
  explicit EppResponseDataPendingSvcsub(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  const DOMString& getService() const { return service_; }
  void setService(const DOMString& service) { service_ = service; }

  int getEntityType() const override { return TYPE_EppResponseDataPendingSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:panData>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataPendingSvcsub* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  DOMString service_;
};

}  // namespace epp

#pragma once

#include "epp/core/response/EppResponseDataTransfer.hpp"

namespace epp {

/// The state of the transfer of a subscription.
class EppResponseDataTransferSvcsub : public EppResponseDataTransfer {
 public:
  explicit EppResponseDataTransferSvcsub(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  const DOMString& getService() const { return service_; }
  void setService(const DOMString& service) { service_ = service; }

  int getEntityType() const override { return TYPE_EppResponseDataTransferSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:trnData>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataTransferSvcsub* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  DOMString service_;
};

}  // namespace epp

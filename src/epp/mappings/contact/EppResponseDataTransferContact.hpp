#pragma once

#include "epp/core/response/EppResponseDataTransfer.hpp"

namespace epp {

/// The state of the transfer of a contact.
class EppResponseDataTransferContact : public EppResponseDataTransfer {
 public:
  explicit EppResponseDataTransferContact(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppResponseDataTransferContact; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <contact:trnData>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataTransferContact* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

#pragma once

#include "epp/core/response/EppResponseDataPending.hpp"

namespace epp {

/// The notice that a pending action on a contact has ended.
class EppResponseDataPendingContact : public EppResponseDataPending {
 public:
  explicit EppResponseDataPendingContact(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppResponseDataPendingContact; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <contact:panData>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataPendingContact* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

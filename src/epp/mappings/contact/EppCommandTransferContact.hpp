#pragma once

#include "epp/core/command/EppCommandTransfer.hpp"

namespace epp {

/// Requests, queries or decides the transfer of a contact.
class EppCommandTransferContact : public EppCommandTransfer {
 public:
  explicit EppCommandTransferContact(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandTransfer(clTRID), id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppCommandTransferContact; }
  DOM_Element toXMLPoll(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <contact:transfer>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppCommandTransferContact* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

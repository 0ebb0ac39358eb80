#pragma once

#include "epp/core/response/EppResponseDataTransfer.hpp"

namespace epp {

/// The state of the transfer of a domain.
class EppResponseDataTransferDomain : public EppResponseDataTransfer {
 public:
  explicit EppResponseDataTransferDomain(const DOMString& name = {}) : name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  int getEntityType() const override { return TYPE_EppResponseDataTransferDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:trnData>; null without <name>. The caller deletes the result.
  [[nodiscard]] static EppResponseDataTransferDomain* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
};

}  // namespace epp

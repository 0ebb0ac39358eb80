#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// An equivalent identifier of an authority, or a local identifier of a service endpoint.
class EppXriSynonym : public EppEntity {
 public:
  explicit EppXriSynonym(const DOMString& synonym = {}, int priority = -1)
      : synonym_(synonym), priority_(priority) {}

  const DOMString& getSynonym() const { return synonym_; }
  void setSynonym(const DOMString& synonym) { synonym_ = synonym; }

  /// Negative for none.
  int getPriority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("synonym"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppXriSynonym* fromXML(const DOM_Node& node);

 private:
  DOMString synonym_;
  int priority_ = -1;
};

}  // namespace epp

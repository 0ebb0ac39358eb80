#pragma once

#include "epp/core/command/EppCommandDelete.hpp"

namespace epp {

/// Deletes a domain.
class EppCommandDeleteDomain : public EppCommandDelete {
 public:
  explicit EppCommandDeleteDomain(const DOMString& name = {}, const DOMString& clTRID = {})
      : EppCommandDelete(clTRID), name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  int getEntityType() const override { return TYPE_EppCommandDeleteDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:delete>; null without <name>. The caller deletes the result.
  [[nodiscard]] static EppCommandDeleteDomain* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
};

}  // namespace epp

#pragma once

#include "epp/core/command/EppCommandDelete.hpp"

namespace epp {

/// Deletes a host.
class EppCommandDeleteHost : public EppCommandDelete {
 public:
  explicit EppCommandDeleteHost(const DOMString& name = {}, const DOMString& clTRID = {})
      : EppCommandDelete(clTRID), name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  int getEntityType() const override { return TYPE_EppCommandDeleteHost; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <host:delete>; null without <name>. The caller deletes the result.
  [[nodiscard]] static EppCommandDeleteHost* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
};

}  // namespace epp

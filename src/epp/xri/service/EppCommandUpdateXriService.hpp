#pragma once

#include "epp/core/command/EppCommandUpdate.hpp"

namespace epp {

/// Adds and removes statuses of an i-service.
class EppCommandUpdateXriService : public EppCommandUpdate {
 public:
  explicit EppCommandUpdateXriService(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandUpdate(clTRID), id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppCommandUpdateXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriISV:update>; null without <id> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandUpdateXriService* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

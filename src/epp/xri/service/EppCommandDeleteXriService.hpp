#pragma once

#include "epp/core/command/EppCommandDelete.hpp"

namespace epp {

/// Deletes an i-service.
class EppCommandDeleteXriService : public EppCommandDelete {
 public:
  explicit EppCommandDeleteXriService(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandDelete(clTRID), id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppCommandDeleteXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriISV:delete>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppCommandDeleteXriService* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

#pragma once

#include "epp/core/command/EppCommandInfo.hpp"

namespace epp {

/// Asks for the data of an i-service.
class EppCommandInfoXriService : public EppCommandInfo {
 public:
  explicit EppCommandInfoXriService(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandInfo(clTRID), id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppCommandInfoXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriISV:info>; null without <id> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandInfoXriService* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

#pragma once

#include "epp/core/command/EppCommandInfo.hpp"

namespace epp {

/// Asks for the data of a host.
class EppCommandInfoHost : public EppCommandInfo {
 public:
  explicit EppCommandInfoHost(const DOMString& name = {}, const DOMString& clTRID = {})
      : EppCommandInfo(clTRID), name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  int getEntityType() const override { return TYPE_EppCommandInfoHost; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <host:info>; null without <name>. The caller deletes the result.
  [[nodiscard]] static EppCommandInfoHost* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
};

}  // namespace epp

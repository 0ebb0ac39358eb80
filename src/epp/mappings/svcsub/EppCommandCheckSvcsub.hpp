#pragma once

#include "epp/core/command/EppCommandCheck.hpp"

namespace epp {

/// Asks whether subscription identifiers are available.
class EppCommandCheckSvcsub : public EppCommandCheck {
 public:
  explicit EppCommandCheckSvcsub(const DOMString& clTRID = {}) : EppCommandCheck(clTRID) {}

  const DOMString& getService() const { return service_; }
  void setService(const DOMString& service) { service_ = service; }

  int getEntityType() const override { return TYPE_EppCommandCheckSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:check>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandCheckSvcsub* fromXML(const DOM_Node& node);

 private:
  DOMString service_;
};

}  // namespace epp

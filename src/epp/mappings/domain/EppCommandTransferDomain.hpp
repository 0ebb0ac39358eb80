#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandTransfer.hpp"
#include "epp/core/object/EppPeriod.hpp"

namespace epp {

/// Requests, queries or decides the transfer of a domain.
class EppCommandTransferDomain : public EppCommandTransfer {
 public:
  explicit EppCommandTransferDomain(const DOMString& name = {}, const DOMString& clTRID = {})
      : EppCommandTransfer(clTRID), name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  /// The time to add to the registration when the transfer completes.
  const EppPeriod* getPeriod() const { return period_.get(); }
  EppPeriod* getPeriod() { return period_.get(); }
  void setPeriod(const EppPeriod& period) { period_.assign(period); }
  void setPeriod(const EppPeriod* period) { period_.assign(period); }

  int getEntityType() const override { return TYPE_EppCommandTransferDomain; }
  DOM_Element toXMLPoll(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:transfer>; null without <name>. The caller deletes the result.
  [[nodiscard]] static EppCommandTransferDomain* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
  Owned<EppPeriod> period_;
};

}  // namespace epp

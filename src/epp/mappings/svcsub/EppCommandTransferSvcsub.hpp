#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandTransfer.hpp"
#include "epp/core/object/EppPeriod.hpp"
#include "epp/mappings/svcsub/EppSvcsubReference.hpp"

namespace epp {

/// Requests, queries or decides the transfer of a subscription.
class EppCommandTransferSvcsub : public EppCommandTransfer, public EppSvcsubReference {
 public:
  explicit EppCommandTransferSvcsub(const DOMString& id = {}, const DOMString& clTRID = {})
      : EppCommandTransfer(clTRID), EppSvcsubReference(id) {}

  /// The time to add to the registration when the transfer completes.
  const EppPeriod* getPeriod() const { return period_.get(); }
  EppPeriod* getPeriod() { return period_.get(); }
  void setPeriod(const EppPeriod& period) { period_.assign(period); }
  void setPeriod(const EppPeriod* period) { period_.assign(period); }

  int getEntityType() const override { return TYPE_EppCommandTransferSvcsub; }
  DOM_Element toXMLPoll(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:transfer>; null without <id>. The caller deletes the result.
  [[nodiscard]] static EppCommandTransferSvcsub* fromXML(const DOM_Node& node);

 private:
  Owned<EppPeriod> period_;
};

}  // namespace epp

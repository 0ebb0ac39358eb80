#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/object/EppPeriod.hpp"
#include "epp/xri/EppCommandTransferXri.hpp"

namespace epp {

/// Requests, queries or decides the transfer of an i-name.
class EppCommandTransferXriName : public EppCommandTransferXri {
 public:
  explicit EppCommandTransferXriName(const DOMString& iname = {}, const DOMString& clTRID = {})
      : EppCommandTransferXri(clTRID), iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  /// The time to add to the registration when the transfer completes.
  const EppPeriod* getPeriod() const { return period_.get(); }
  EppPeriod* getPeriod() { return period_.get(); }
  void setPeriod(const EppPeriod& period) { period_.assign(period); }
  void setPeriod(const EppPeriod* period) { period_.assign(period); }

  int getEntityType() const override { return TYPE_EppCommandTransferXriName; }
  DOM_Element toXMLPoll(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriINA:transfer>; null without <iname>. The caller deletes the result.
  [[nodiscard]] static EppCommandTransferXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
  Owned<EppPeriod> period_;
};

}  // namespace epp

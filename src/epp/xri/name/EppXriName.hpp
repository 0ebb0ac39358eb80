/*
 * Declares the i-name object: a registration identified by its iname, together with the XML names
 * and status strings tied to it.
 */
#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/xri/EppXriRegistration.hpp"

namespace epp {

/// An i-name.
class EppXriName : public EppXriRegistration {
 public:
  // The i-name responses pass these names to their form helpers too, so a change here alters their
  // XML as well.
  static constexpr ObjectNames NAMES{"xriINA", "iname"};

  static constexpr const char* STATUS_CLIENT_TRANSFER_PROHIBITED = "clientTransferProhibited";
  static constexpr const char* STATUS_SERVER_TRANSFER_PROHIBITED = "serverTransferProhibited";

  explicit EppXriName(const DOMString& iname = {}) : iname_(iname) {}

  const DOMString& getIname() const { return iname_; }
  void setIname(const DOMString& iname) { iname_ = iname; }

  int getEntityType() const override { return TYPE_EppXriName; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  // This override would hide the one-argument toString it calls; the using-declaration below
  // brings that overload back.
  DOMString toString() const override { return toString("xriINA"); }
  using EppEntity::toString;

  /// Reads <xriINA:create> or <xriINA:infData>; never null. The caller deletes the result.
  [[nodiscard]] static EppXriName* fromXML(const DOM_Node& node);

 private:
  DOMString iname_;
};

}  // namespace epp

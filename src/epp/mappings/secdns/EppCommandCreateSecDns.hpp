#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/mappings/secdns/EppSecDnsRecords.hpp"

namespace epp {

/// The extension that gives a new domain its DS records.
class EppCommandCreateSecDns : public EppSecDnsRecords {
 public:
  int getEntityType() const override { return TYPE_EppCommandCreateSecDns; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("create"); }
  using EppEntity::toString;

  /// Reads <secDNS:create>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandCreateSecDns* fromXML(const DOM_Node& node);
};

}  // namespace epp

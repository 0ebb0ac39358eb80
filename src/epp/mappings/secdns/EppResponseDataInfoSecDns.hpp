#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/mappings/secdns/EppSecDnsRecords.hpp"

namespace epp {

/// The extension of a domain info response that lists the domain's DS records.
class EppResponseDataInfoSecDns : public EppSecDnsRecords {
 public:
  int getEntityType() const override { return TYPE_EppResponseDataInfoSecDns; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("infData"); }
  using EppEntity::toString;

  /// Reads <secDNS:infData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataInfoSecDns* fromXML(const DOM_Node& node);
};

}  // namespace epp

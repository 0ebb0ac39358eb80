#pragma once

#include "epp/core/extension/EppExtension.hpp"
#include "epp/mappings/secdns/EppSecDnsDsData.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// The base of the two DNSSEC extensions that are a plain list of DS records. Key data are neither
/// read nor written.
class EppSecDnsRecords : public EppExtension {
 public:
  const ValueVectorOf<EppSecDnsDsData>* getDsData() const { return &dsData_; }
  ValueVectorOf<EppSecDnsDsData>* getDsData() { return &dsData_; }
  void addDsData(const EppSecDnsDsData& record) { dsData_.addElement(record); }

 protected:
  DOM_Element recordsToXML(DOM_Document& doc, const DOMString& tag) const;
  void recordsFromXML(const DOM_Node& node);

 private:
  ValueVectorOf<EppSecDnsDsData> dsData_;
};

}  // namespace epp

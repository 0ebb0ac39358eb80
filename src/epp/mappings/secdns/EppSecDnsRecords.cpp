#include "epp/mappings/secdns/EppSecDnsRecords.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppSecDnsRecords::recordsToXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, EppSecDnsDsData::PREFIX, tag).each("dsData", getDsData());
}

void EppSecDnsRecords::recordsFromXML(const DOM_Node& node) {
  ElementReader(node, EppSecDnsDsData::PREFIX).entities("dsData", dsData_);
}

}  // namespace epp

#include "epp/mappings/domain/EppDomain.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

DOM_Element EppDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  const bool creating = tag == "create";
  ElementWriter domain = objectElement(doc, tag, NAMES, name_);
  domain.entity("period", getPeriod()).text("roid", getRoid()).each("status", getStatus());
  if (creating) nameServers_.toXML(doc, domain);
  domain.text("registrant", registrant_).each("contact", getContact());
  if (!creating) nameServers_.toXML(doc, domain);
  domain.each("host", getHost());
  toXMLCommon(doc, domain);
  return domain;
}

EppDomain* EppDomain::fromXML(const DOM_Node& node) {
  const ElementReader children(node, NAMES.prefix);
  auto domain = std::make_unique<EppDomain>(children.text("name"));
  domain->period_ = children.entity<EppPeriod>("period", Pick::LastUsable);
  domain->nameServers_.fromXML(node, EmptyText::Keep);
  domain->registrant_ = children.text("registrant");
  children.entities("contact", domain->contact_);
  children.texts("host", domain->host_);
  readCommonFields(*domain, children, Pick::LastUsable);
  return domain.release();
}

}  // namespace epp

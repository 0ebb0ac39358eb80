/*
 * Writes a subscription in one of two element orders, chosen by the tag, and reads both back with
 * one routine that looks children up by name.
 */
#include "epp/mappings/svcsub/EppSvcsub.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

DOM_Element EppSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter svcsub = objectElement(doc, tag, NAMES, id_);
  // Only the exact tag "create" selects the create form; another tag, such as "infData", gets the
  // roid and the statuses and loses the period.
  if (tag == "create") {
    svcsub.text("service", service_).each("param", getParams()).entity("period", getPeriod());
    svcsub.text("registrant", registrant_).each("contact", getContacts());
  } else {
    svcsub.text("roid", getRoid()).each("status", getStatus());
    svcsub.text("registrant", registrant_).each("contact", getContacts());
    svcsub.text("service", service_).each("param", getParams());
  }
  // Shared by both forms, so what toXMLCommon adds comes last in each.
  toXMLCommon(doc, svcsub);
  return svcsub;
}

EppSvcsub* EppSvcsub::fromXML(const DOM_Node& node) {
  const ElementReader children(node, NAMES.prefix);
  // The unique_ptr frees the half-filled object if a later read throws.
  auto svcsub = std::make_unique<EppSvcsub>(children.text("id"));
  svcsub->service_ = children.text("service");
  children.entities("param", svcsub->params_);
  children.entities("contact", svcsub->contacts_);
  svcsub->period_ = children.entity<EppPeriod>("period", Pick::LastUsable);
  svcsub->registrant_ = children.text("registrant");
  readCommonFields(*svcsub, children, Pick::LastUsable);
  return svcsub.release();
}

}  // namespace epp

/*
 * Nests three steps to write a renewal: objectElement starts with the name, writeRenewal adds the
 * renewal data of the base class, and toXMLCommon completes the command. Reading is left to
 * readRenew.
 */
#include "epp/mappings/domain/EppCommandRenewDomain.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppCommandRenewDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag,
                     writeRenewal(*this, objectElement(doc, tag, EppDomain::NAMES, name_)));
}

EppCommandRenewDomain* EppCommandRenewDomain::fromXML(const DOM_Node& node) {
  return readRenew<EppCommandRenewDomain>(node, EppDomain::NAMES).release();
}

}  // namespace epp

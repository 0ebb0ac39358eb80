/*
 * Ties the shared form of check commands to domains; both directions pass EppDomain::NAMES, and
 * the names to check are held by the base class.
 */
#include "epp/mappings/domain/EppCommandCheckDomain.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppCommandCheckDomain::toXML(DOM_Document& doc, const DOMString& tag) const {
  return writeCheck(*this, doc, tag, EppDomain::NAMES);
}

EppCommandCheckDomain* EppCommandCheckDomain::fromXML(const DOM_Node& node) {
  return readCheck<EppCommandCheckDomain>(node, EppDomain::NAMES).release();
}

}  // namespace epp

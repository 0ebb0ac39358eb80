/*
 * Writes and reads the domain part of a transfer: name, period and authorisation information, in
 * that order. It overrides toXMLPoll, not toXML, and the authorisation information lives in the
 * base class.
 */
#include "epp/mappings/domain/EppCommandTransferDomain.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

DOM_Element EppCommandTransferDomain::toXMLPoll(DOM_Document& doc, const DOMString& tag) const {
  return objectElement(doc, tag, EppDomain::NAMES, name_)
      .entity("period", getPeriod())
      .entity("authInfo", getAuthInfo());
}

EppCommandTransferDomain* EppCommandTransferDomain::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readIdentified<EppCommandTransferDomain>(node, EppDomain::NAMES, Pick::First);
  if (!command) return nullptr;
  command->period_ = all.entity<EppPeriod>("period", Pick::FirstUsable);
  // The owner that entity returns is a temporary, so the pointer from get is good for this
  // statement only.
  command->setAuthInfo(all.entity<EppAuthInfo>("authInfo", Pick::FirstUsable).get());
  return command.release();
}

}  // namespace epp

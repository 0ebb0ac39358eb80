#include "epp/mappings/svcsub/EppCommandCheckSvcsub.hpp"

#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"

namespace epp {

DOM_Element EppCommandCheckSvcsub::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter check(doc, EppSvcsub::NAMES.prefix, tag);
  return toXMLCommon(doc, tag, check.text("service", service_).each("id", get()));
}

EppCommandCheckSvcsub* EppCommandCheckSvcsub::fromXML(const DOM_Node& node) {
  auto command = readCheck<EppCommandCheckSvcsub>(node, EppSvcsub::NAMES);
  command->service_ = ElementReader(node, EppSvcsub::NAMES.prefix).text("service");
  return command.release();
}

}  // namespace epp

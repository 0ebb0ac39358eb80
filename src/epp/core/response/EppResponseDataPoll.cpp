#include "epp/core/response/EppResponseDataPoll.hpp"

#include <memory>
#include <string_view>

#include "epp/core/command/EppCommandTransfer.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppResponseDataPoll::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter data(doc, tag);
  return getPollable() ? data.append(getPollable()->toXMLPoll(doc, "transfer")) : data;
}

EppResponseDataPoll* EppResponseDataPoll::fromXML(const DOM_Node& node) {
  static constexpr std::string_view PREFIXES[] = {"contact", "domain", "svcsub"};
  if (ElementName(node).without(PREFIXES) != "transfer") return nullptr;
  auto poll = std::make_unique<EppResponseDataPoll>();
  poll->pollable_.adopt(EppCommandTransfer::fromXMLPoll(node));
  return poll->getPollable() ? poll.release() : nullptr;
}

}  // namespace epp

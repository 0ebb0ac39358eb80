#include "epp/core/response/EppResponseDataTransfer.hpp"

#include <string_view>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

void EppResponseDataTransfer::toXMLCommon(DOM_Document& doc, DOM_Element body) const {
  ElementWriter(doc, body)
      .text("trStatus", trStatus_)
      .text("reID", reID_)
      .date("reDate", reDate_)
      .text("acID", acID_)
      .date("acDate", acDate_)
      .date("exDate", exDate_);
}

void EppResponseDataTransfer::fromXMLCommon(const DOM_Node& child, const DOMString& name) {
  static constexpr std::string_view PREFIXES[] = {"contact", "domain", "svcsub", "xriAU", "xriINA"};
  const ElementName field = ElementName(name.view()).without(PREFIXES);
  if (field == "trStatus") trStatus_ = EppUtil::getText(child);
  if (field == "reID") reID_ = EppUtil::getText(child);
  if (field == "reDate") reDate_ = EppUtil::getDate(child);
  if (field == "acID") acID_ = EppUtil::getText(child);
  if (field == "acDate") acDate_ = EppUtil::getDate(child);
  if (field == "exDate") exDate_ = EppUtil::getDate(child);
}

}  // namespace epp

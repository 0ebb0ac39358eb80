#include "epp/core/response/EppResponseDataPending.hpp"

#include <memory>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

void EppResponseDataPending::toXMLCommon(DOM_Document& doc, DOM_Element body) const {
  ElementWriter notice(doc, body);
  if (!paTRID_.getClTRID().isNull() && !paTRID_.getSvTRID().isNull()) {
    notice.append(paTRID_.toXML(doc, "paTRID", true));
  }
  notice.date("paDate", paDate_);
}

void EppResponseDataPending::fromXMLCommon(const DOM_Node& child, const DOMString& name,
                                           const DOMString& prefix) {
  const ElementName field = ElementName(name.view()).without(prefix.utf8());
  if (field == "paTRID") {
    if (const std::unique_ptr<EppTransactionId> ids{EppTransactionId::fromXML(child)})
      paTRID_ = *ids;
  } else if (field == "paDate") {
    paDate_ = EppUtil::getDate(child);
  }
}

}  // namespace epp

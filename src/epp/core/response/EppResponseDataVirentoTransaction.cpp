#include "epp/core/response/EppResponseDataVirentoTransaction.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppResponseDataVirentoTransaction::toXML(DOM_Document& doc,
                                                     const DOMString& tag) const {
  ElementWriter report(doc, "virento", "trnData");
  report.text("objId", objId_)
      .text("objType", objType_)
      .text("operation", operation_)
      .date("trnDate", trnDate_);
  return ElementWriter(doc, tag).append(report);
}

EppResponseDataVirentoTransaction* EppResponseDataVirentoTransaction::fromXML(
    const DOM_Node& node) {
  const ElementReader children(node, "virento");
  return new EppResponseDataVirentoTransaction(children.text("objId"), children.text("objType"),
                                               children.text("operation"),
                                               children.date("trnDate"));
}

}  // namespace epp

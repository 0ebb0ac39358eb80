#include "epp/core/response/EppTransactionId.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppTransactionId::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXML(doc, tag, false);
}

DOM_Element EppTransactionId::toXML(DOM_Document& doc, const DOMString& tag, bool prefixed) const {
  ElementWriter ids(doc, tag);
  const auto write = [&](const char* name, const DOMString& id) {
    if (id.isNull()) return;
    const DOM_Element element =
        prefixed ? EppUtil::createElementNS(doc, "epp", name, false) : doc.createElement(name);
    ids.append(ElementWriter(doc, element).content(id));
  };
  write("clTRID", clTRID_);
  write("svTRID", svTRID_);
  return ids;
}

EppTransactionId* EppTransactionId::fromXML(const DOM_Node& node) {
  const ElementReader children(node, "epp");
  const DOMString svTRID = children.text("svTRID");
  return svTRID.isNull() ? nullptr : new EppTransactionId(children.text("clTRID"), svTRID);
}

}  // namespace epp

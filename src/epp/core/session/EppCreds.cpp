#include "epp/core/session/EppCreds.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppCreds::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag)
      .text("clID", clID_)
      .text("pw", pw_)
      .text("newPW", newPW_)
      .entity("options", getOptions());
}

EppCreds* EppCreds::fromXML(const DOM_Node& node) {
  const ElementReader children(node);
  auto creds = std::make_unique<EppCreds>(children.text("clID"), children.text("pw"),
                                          children.text("newPW"));
  if (creds->clID_.isNull() || creds->pw_.isNull()) return nullptr;
  if (const auto options = children.entity<EppCredsOptions>("options")) creds->setOptions(*options);
  return creds.release();
}

}  // namespace epp

#include "epp/xri/values/EppXriTrustee.hpp"

#include <memory>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/xri/values/detail/XriValues.hpp"

namespace epp {

DOM_Element EppXriTrustee::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter trustee(doc, tag);
  trustee.attribute("external", external_ ? "1" : "0");
  if (inumber_.isNull()) trustee.child("authId").content(authId_);
  return trustee.text("inumber", inumber_);
}

EppXriTrustee* EppXriTrustee::fromXML(const DOM_Node& node) {
  for (const auto& [name, child] : ElementReader(node, AUTHORITY_PREFIX)) {
    if (name != "authId" && name != "inumber") continue;
    auto trustee = std::make_unique<EppXriTrustee>();
    (name == "authId" ? trustee->authId_ : trustee->inumber_) = EppUtil::getText(child);
    const DOMString external = attributeOf(node, "external");
    trustee->external_ = external == "1" || external == "t" || external == "true";
    return trustee.release();
  }
  return nullptr;
}

}  // namespace epp

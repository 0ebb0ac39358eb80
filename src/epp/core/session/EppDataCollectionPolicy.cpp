#include "epp/core/session/EppDataCollectionPolicy.hpp"

#include <memory>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {
namespace {

bool isAccess(ElementName name) {
  using Policy = EppDataCollectionPolicy;
  return name == Policy::ACCESS_ALL || name == Policy::ACCESS_NONE || name == Policy::ACCESS_NULL ||
         name == Policy::ACCESS_PERSONAL || name == Policy::ACCESS_PERSONAL_AND_OTHER ||
         name == Policy::ACCESS_OTHER;
}

}  // namespace

DOM_Element EppDataCollectionPolicy::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter policy(doc, tag);
  if (!access_.isNull()) policy.child("access").child(access_);
  policy.each("statement", getStatements());
  if (expiryAbsolute_ != 0) {
    policy.child("expiry").date("absolute", expiryAbsolute_);
  } else if (!expiryRelative_.isNull()) {
    policy.child("expiry").text("relative", expiryRelative_);
  }
  return policy;
}

EppDataCollectionPolicy* EppDataCollectionPolicy::fromXML(const DOM_Node& node) {
  const ElementReader children(node);
  auto policy = std::make_unique<EppDataCollectionPolicy>();
  for (const auto& value : children.within("access")) {
    if (isAccess(value.name)) policy->access_ = value.name.toString();
  }
  children.entities("statement", policy->statements_);
  for (const auto& [name, child] : children.within("expiry")) {
    const std::time_t absolute = name == "absolute" ? EppUtil::getDate(child) : 0;
    const DOMString relative = name == "relative" ? EppUtil::getText(child) : DOMString();
    if (absolute == 0 && relative.isNull()) continue;
    policy->expiryAbsolute_ = absolute;
    policy->expiryRelative_ = relative;
  }
  return policy.release();
}

}  // namespace epp

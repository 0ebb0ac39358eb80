#include "epp/core/response/EppResult.hpp"

#include <memory>
#include <string>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/response/EppError.hpp"

namespace epp {

EppResult::EppResult(int code)
    : code_(code), message_(EppResultMessage(EppError::getText(code), "en-US")) {}

void EppResult::setMessage(const EppResultMessage* message) {
  if (message) setMessage(*message);
}

DOM_Element EppResult::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter result(doc, tag);
  result.attribute("code", std::to_string(code_)).entity("msg", getMessage());
  for (const EppValueReason& value : values_) {
    const bool plain = value.getReason().empty() && value.getLang().empty();
    result.entity(plain ? "value" : "extValue", &value);
  }
  return result;
}

EppResult* EppResult::fromXML(const DOM_Node& node) {
  const ElementReader children(node);
  auto result = std::make_unique<EppResult>();
  result->code_ = toClampedInt(attributeOf(node, "code"));
  result->message_ = children.entity<EppResultMessage>("msg");
  for (const auto& [name, child] : children) {
    if (name == "value" || name == "extValue") {
      result->addValue(*std::unique_ptr<EppValueReason>(EppValueReason::fromXML(child)));
    }
  }
  return result.release();
}

}  // namespace epp

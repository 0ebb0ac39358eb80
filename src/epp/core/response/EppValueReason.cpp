#include "epp/core/response/EppValueReason.hpp"

#include <utility>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppValueReason::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter element(doc, tag);
  if (reason_.isNull() && lang_.isNull()) return element.text("text", value_);
  if (!value_.isNull()) element.child("value").text("text", value_);
  if (!reason_.isNull()) element.child("reason").attribute("lang", lang_).content(reason_);
  return element;
}

EppValueReason* EppValueReason::fromXML(const DOM_Node& node) {
  EppValueReason read;
  for (const auto& [name, child] : ElementReader(node)) {
    if (name == "value") {
      const DOM_Node text = ElementReader(child).find("text", Pick::First);
      if (!text.isNull()) read.value_ = EppUtil::getText(text);
    } else if (name == "reason") {
      read.reason_ = EppUtil::getText(child);
      if (const DOMString lang = attributeOf(child, "lang"); !lang.empty()) read.lang_ = lang;
    } else if (name == "text") {
      read = EppValueReason(EppUtil::getText(child));
    }
  }
  return new EppValueReason(std::move(read));
}

}  // namespace epp

#include "epp/core/session/EppCredsOptions.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppCredsOptions::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).text("version", version_).text("lang", lang_);
}

EppCredsOptions* EppCredsOptions::fromXML(const DOM_Node& node) {
  const ElementReader children(node);
  const DOMString version = children.text("version");
  const DOMString lang = children.text("lang");
  return version.isNull() || lang.isNull() ? nullptr : new EppCredsOptions(version, lang);
}

}  // namespace epp

#include "epp/core/session/EppServiceMenu.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppServiceMenu::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter menu(doc, tag);
  for (const DOMString& version : version_) menu.text("version", unlessEmpty(version));
  for (const DOMString& lang : lang_) menu.text("lang", unlessEmpty(lang));
  for (const DOMString& uri : objURI_) menu.text("objURI", unlessEmpty(uri));

  ElementWriter extensions(doc, "svcExtension");
  for (const DOMString& uri : extURI_) extensions.text("extURI", unlessEmpty(uri));
  return menu.appendUnlessEmpty(extensions);
}

EppServiceMenu* EppServiceMenu::fromXML(const DOM_Node& node) {
  const ElementReader children(node);
  auto menu = std::make_unique<EppServiceMenu>();
  children.texts("version", menu->version_);
  children.texts("lang", menu->lang_);
  children.texts("objURI", menu->objURI_, EmptyText::Skip);
  children.within("svcExtension").texts("extURI", menu->extURI_, EmptyText::Skip);
  return menu.release();
}

}  // namespace epp

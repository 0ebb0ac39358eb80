#include "epp/core/session/EppCommandLogin.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

void EppCommandLogin::setServiceMenu(const EppServiceMenu& menu) {
  EppServiceMenu services;
  *services.getObjURI() = *menu.getObjURI();
  *services.getExtURI() = *menu.getExtURI();
  svcs_.assign(services);
}

EppCreds* EppCommandLogin::getCreds() const { return copyWithOptions(login_).release(); }

void EppCommandLogin::setCreds(const EppCreds& creds) {
  setClID(creds.getClID());
  setPw(creds.getPw());
  setNewPW(creds.getNewPW());
  if (creds.getOptions()) setOptions(*creds.getOptions());
}

DOM_Element EppCommandLogin::toXML(DOM_Document& doc, const DOMString& tag) const {
  return toXMLCommon(doc, tag,
                     ElementWriter(doc, login_.toXML(doc, tag)).entity("svcs", getSvcs()));
}

EppCommandLogin* EppCommandLogin::fromXML(const DOM_Node& node) {
  const ElementReader children(node);
  const auto menu = children.entity<EppServiceMenu>("svcs", Pick::First);
  if (!menu) return nullptr;

  auto login = std::make_unique<EppCommandLogin>(*menu);
  login->setClID(children.text("clID"));
  login->setPw(children.text("pw"));
  login->setNewPW(children.text("newPW"));
  if (const auto options = children.entity<EppCredsOptions>("options", Pick::LastUsable))
    login->setOptions(*options);
  return login.release();
}

}  // namespace epp

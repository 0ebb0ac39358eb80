#include "epp/core/session/EppGreeting.hpp"

#include <memory>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/session/EppDataCollectionStatement.hpp"

namespace epp {
namespace {

EppServiceMenu defaultMenu() {
  EppServiceMenu menu;
  menu.addVersion("1.0");
  menu.addLang("en-US");
  for (const char* prefix : {"contact", "host", "domain", "svcsub"}) {
    menu.addObjURI(DOMString("urn:ietf:params:xml:ns:") + prefix);
  }
  return menu;
}

}  // namespace

void EppGreeting::cloneServiceMenu(const EppServiceMenu& menu) {
  EppServiceMenu& own = svcMenu_.ensure();
  *own.getVersion() = *menu.getVersion();
  *own.getLang() = *menu.getLang();
  *own.getObjURI() = *menu.getObjURI();
}

void EppGreeting::setDefaultDataCollectionPolicy() {
  using Statement = EppDataCollectionStatement;
  Statement statement;
  statement.setPurpose(Statement::PURPOSE_ADMIN, true);
  statement.setPurpose(Statement::PURPOSE_PROV, true);
  statement.setRecipient(Statement::RECIPIENT_OURS, true);
  statement.setRecipient(Statement::RECIPIENT_PUBLIC, true);
  statement.setRetention(Statement::RETENTION_STATED);

  EppDataCollectionPolicy policy;
  policy.setAccess(EppDataCollectionPolicy::ACCESS_ALL);
  policy.addStatement(statement);
  setDcp(policy);
}

DOM_Element EppGreeting::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter root = ElementWriter::envelope(doc);
  ElementWriter greeting = root.child(tag);
  greeting.text("svID", svID_);
  DOM_Element(greeting.child("svDate")).appendChild(EppUtil::createTextNode(doc, svDate_));
  greeting.entity("svcMenu", getSvcMenu()).entity("dcp", getDcp());
  return root;
}

EppGreeting* EppGreeting::fromXML(const DOM_Node& node) {
  const DOM_Node body = ElementReader(node).find("greeting", Pick::First);
  if (body.isNull()) return nullptr;

  const ElementReader children(body);
  auto greeting = std::make_unique<EppGreeting>();
  greeting->svID_ = children.has("svID") ? children.text("svID") : "Ombrelin EPP Server";
  greeting->svDate_ = children.has("svDate") ? children.date("svDate") : std::time(nullptr);
  greeting->svcMenu_ = children.entity<EppServiceMenu>("svcMenu");
  if (!greeting->svcMenu_) greeting->setSvcMenu(defaultMenu());
  greeting->dcp_ = children.entity<EppDataCollectionPolicy>("dcp");
  if (!greeting->dcp_) greeting->setDefaultDataCollectionPolicy();
  return greeting.release();
}

}  // namespace epp

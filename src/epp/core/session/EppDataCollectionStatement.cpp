#include "epp/core/session/EppDataCollectionStatement.hpp"

#include <memory>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {
namespace {

// The flag that stands at the place of `name` among `names`; null for an unknown name.
template <class Names, class Flags>
auto* flagFor(const DOMString& name, const Names& names, Flags& flags) {
  const auto position = std::find(names.begin(), names.end(), name);
  return position == names.end() ? nullptr : flags.data() + (position - names.begin());
}

bool isRetention(ElementName name) {
  using Statement = EppDataCollectionStatement;
  return name == Statement::RETENTION_BUSINESS || name == Statement::RETENTION_INDEFINITE ||
         name == Statement::RETENTION_LEGAL || name == Statement::RETENTION_NONE ||
         name == Statement::RETENTION_STATED;
}

}  // namespace

bool EppDataCollectionStatement::getPurpose(const DOMString& purpose) const {
  const bool* flag = flagFor(purpose, PURPOSES, purposes_);
  return flag && *flag;
}

void EppDataCollectionStatement::setPurpose(const DOMString& purpose, bool value) {
  if (bool* flag = flagFor(purpose, PURPOSES, purposes_)) *flag = value;
}

bool EppDataCollectionStatement::getRecipient(const DOMString& recipient) const {
  const bool* flag = flagFor(recipient, RECIPIENTS, recipients_);
  return flag && *flag;
}

void EppDataCollectionStatement::setRecipient(const DOMString& recipient, bool value) {
  if (bool* flag = flagFor(recipient, RECIPIENTS, recipients_)) *flag = value;
}

DOM_Element EppDataCollectionStatement::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter statement(doc, tag);
  ElementWriter purposes = statement.child("purpose");
  for (const DOMString name : PURPOSES) {
    if (getPurpose(name)) purposes.child(name);
  }
  ElementWriter recipients = statement.child("recipient");
  for (const DOMString name : RECIPIENTS) {
    if (!getRecipient(name)) continue;
    ElementWriter recipient = recipients.child(name);
    if (name == RECIPIENT_OURS) recipient.text("recDesc", unlessEmpty(recDesc_));
  }
  if (!retention_.isNull()) statement.child("retention").child(retention_);
  return statement;
}

EppDataCollectionStatement* EppDataCollectionStatement::fromXML(const DOM_Node& node) {
  const ElementReader children(node);
  auto statement = std::make_unique<EppDataCollectionStatement>();
  for (const auto& purpose : children.within("purpose"))
    statement->setPurpose(purpose.name.toString(), true);
  for (const auto& [name, recipient] : children.within("recipient")) {
    statement->setRecipient(name.toString(), true);
    const ElementReader details(recipient);
    if (name == RECIPIENT_OURS && details.has("recDesc"))
      statement->recDesc_ = details.text("recDesc", Pick::First);
  }
  for (const auto& retention : children.within("retention")) {
    if (isRetention(retention.name)) statement->retention_ = retention.name.toString();
  }
  return statement.release();
}

}  // namespace epp

/*
 * Makes, writes and reads commands without the caller naming a concrete class. The factories look
 * up an object kind in a shared table, each through its own column, while fromXML chooses by the
 * name of the operation element. The toXMLCommon overloads all end in the longest one, which puts
 * the operation, the extensions and the transaction id into the envelope. fromXML reads those
 * shared parts back once the operation has settled the concrete type.
 */
#include "epp/core/command/EppCommand.hpp"

#include "epp/core/command/EppCommandCheck.hpp"
#include "epp/core/command/EppCommandCreate.hpp"
#include "epp/core/command/EppCommandDelete.hpp"
#include "epp/core/command/EppCommandInfo.hpp"
#include "epp/core/command/EppCommandRenew.hpp"
#include "epp/core/command/EppCommandTransfer.hpp"
#include "epp/core/command/EppCommandUpdate.hpp"
#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/extension/detail/Extensions.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/core/session/EppCommandLogin.hpp"
#include "epp/core/session/EppCommandLogout.hpp"
#include "epp/core/session/EppCommandPoll.hpp"
#include "epp/core/session/EppCredsOptions.hpp"

namespace epp {
namespace {

// readOperation skips an element whose name isn't listed here, so a new operation needs an entry.
constexpr NamedClass<EppCommand> OPERATIONS[] = {
    {"login", readAs<EppCommandLogin>},       {"logout", readAs<EppCommandLogout>},
    {"poll", readAs<EppCommandPoll>},         {"create", readAs<EppCommandCreate>},
    {"delete", readAs<EppCommandDelete>},     {"info", readAs<EppCommandInfo>},
    {"check", readAs<EppCommandCheck>},       {"renew", readAs<EppCommandRenew>},
    {"transfer", readAs<EppCommandTransfer>}, {"update", readAs<EppCommandUpdate>},
};

// The first operation that can be read.
std::unique_ptr<EppCommand> readOperation(const ElementReader& children) {
  // Names without a reader, such as clTRID, are passed over. So is an operation whose reader gives
  // null, and the search goes on with the next child.
  for (const auto& [name, child] : children) {
    const auto read = findReader<EppCommand>(OPERATIONS, name);
    if (std::unique_ptr<EppCommand> command{read ? read(child) : nullptr}) return command;
  }
  return nullptr;
}

// `column` selects the ObjectKind member for one operation and fixes Base, so one loop serves all
// six factories with the right return type. A row of the right kind without a maker doesn't end
// the search.
template <class Base>
Base* makeCommand(CommandClass<Base> ObjectKind::*column, int kind, const DOMString& identifier,
                  const DOMString& clTRID) {
  for (const ObjectKind& row : objectKinds()) {
    if (row.kind == kind && (row.*column).make) return (row.*column).make(identifier, clTRID);
  }
  return nullptr;
}

}  // namespace

// Needs no table lookup, since the object is already there. The result is a value, so there is
// nothing to delete.
EppCommandCreate EppCommand::create(EppObject* object, const DOMString& clTRID) {
  return EppCommandCreate(object, clTRID);
}

EppCommandCheck* EppCommand::check(int kind, const DOMString& clTRID) {
  // A check has no single identifier, so a null one is passed and the caller adds the real ones to
  // the result.
  return makeCommand(&ObjectKind::check, kind, DOMString(), clTRID);
}

EppCommandDelete* EppCommand::remove(int kind, const DOMString& identifier,
                                     const DOMString& clTRID) {
  return makeCommand(&ObjectKind::remove, kind, identifier, clTRID);
}

EppCommandInfo* EppCommand::info(int kind, const DOMString& identifier, const DOMString& clTRID) {
  return makeCommand(&ObjectKind::info, kind, identifier, clTRID);
}

EppCommandUpdate* EppCommand::update(int kind, const DOMString& identifier,
                                     const DOMString& clTRID) {
  return makeCommand(&ObjectKind::update, kind, identifier, clTRID);
}

EppCommandTransfer* EppCommand::transfer(int kind, const DOMString& identifier,
                                         const DOMString& clTRID) {
  return makeCommand(&ObjectKind::transfer, kind, identifier, clTRID);
}

EppCommandRenew* EppCommand::renew(int kind, const DOMString& identifier, const DOMString& clTRID) {
  return makeCommand(&ObjectKind::renew, kind, identifier, clTRID);
}

std::unique_ptr<EppCreds> EppCommand::copyWithOptions(const EppCreds& creds) {
  auto copy = std::make_unique<EppCreds>(creds);
  // Filled in on the copy, so the caller's credentials stay as they were.
  if (!copy->getOptions()) copy->setOptions(EppCredsOptions());
  return copy;
}

DOM_Attr EppCommand::makeAttribute(DOM_Document& doc, const DOMString& name,
                                   const DOMString& value) {
  DOM_Attr attribute = doc.createAttribute(name);
  attribute.setValue(value);
  return attribute;
}

DOM_Element EppCommand::toXMLCommon(DOM_Document& doc, const DOMString& tag,
                                    const DOM_Element& body,
                                    const ValueVectorOf<DOM_Attr>* attributes) const {
  return toXMLCommon(doc, tag, body, nullptr, tag, attributes);
}

DOM_Element EppCommand::toXMLCommon(DOM_Document& doc, const DOMString& tag,
                                    const EppEntity* object) const {
  return toXMLCommon(doc, tag, DOM_Element(), object, tag, nullptr);
}

DOM_Element EppCommand::toXMLCommon(DOM_Document& doc, const DOMString& tag,
                                    const DOM_Element& body, const EppEntity* object,
                                    const DOMString& objectTag,
                                    const ValueVectorOf<DOM_Attr>* attributes) const {
  // A login brings its operation element ready made, so `tag` goes unused and the attributes are
  // set on `body` itself.
  const bool isLogin = getEntityType() == TYPE_EppCommandLogin;
  DOM_Element operation = isLogin ? body : doc.createElement(tag);
  // Copies each name and value instead of attaching the node, as a DOM attribute can belong to
  // only one element. The same list can therefore serve again.
  if (attributes) {
    for (const DOM_Attr& attribute : *attributes)
      operation.setAttribute(attribute.getNodeName(), attribute.getNodeValue());
  }
  // An object wins over `body`. A login without an object appends nothing here: its body is the
  // operation already, and a node can't be its own child.
  if (object) {
    operation.appendChild(object->toXML(doc, objectTag));
  } else if (!isLogin) {
    operation.appendChild(body);
  }

  // The EPP schema fixes the order of the children: operation, extension, clTRID.
  ElementWriter command(doc, "command");
  command.append(operation);
  writeExtensions(doc, command, getExtensions());
  command.text("clTRID", clTRID_);
  return ElementWriter::envelope(doc).append(command);
}

EppCommand* EppCommand::fromXML(const DOM_Node& node) {
  const ElementReader children(ElementReader(node).find("command", Pick::First));
  // Has to come first, because it creates the object that the extensions and the id are stored in.
  // Until the release below, that object is deleted if a later step throws.
  auto command = readOperation(children);
  if (!command) return nullptr;
  readExtensions(children, command->extensions_);
  command->clTRID_ = children.text("clTRID");
  return command.release();
}

}  // namespace epp

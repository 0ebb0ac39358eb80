#pragma once

#include <memory>

#include "epp/core/EppEntity.hpp"
#include "epp/core/OwnedList.hpp"
#include "epp/core/session/EppCreds.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

class EppCommandCheck;
class EppCommandCreate;
class EppCommandDelete;
class EppCommandInfo;
class EppCommandRenew;
class EppCommandTransfer;
class EppCommandUpdate;
class EppObject;

/// The base of all commands: the extensions, the client's transaction id, and the envelope that
/// goes around each operation.
class EppCommand : public EppEntity {
 public:
  /// Wraps `object`, which stays the caller's and must outlive the command.
  static EppCommandCreate create(EppObject* object, const DOMString& clTRID);

  /// These make the command for a kind constant of EppObject. The caller deletes the result, which
  /// is null when the kind is unknown or has no such command.
  ///
  /// A check still needs its identifiers and a transfer its operation. A renewal of a domain or a
  /// subscription starts with today as its current expiry date: set the real one before sending.
  [[nodiscard]] static EppCommandCheck* check(int kind, const DOMString& clTRID);
  [[nodiscard]] static EppCommandDelete* remove(int kind, const DOMString& identifier,
                                                const DOMString& clTRID);
  [[nodiscard]] static EppCommandInfo* info(int kind, const DOMString& identifier,
                                            const DOMString& clTRID);
  [[nodiscard]] static EppCommandUpdate* update(int kind, const DOMString& identifier,
                                                const DOMString& clTRID);
  [[nodiscard]] static EppCommandTransfer* transfer(int kind, const DOMString& identifier,
                                                    const DOMString& clTRID);
  [[nodiscard]] static EppCommandRenew* renew(int kind, const DOMString& identifier,
                                              const DOMString& clTRID);

  const DOMString& getClientTransactionId() const { return clTRID_; }
  void setClientTransactionId(const DOMString& clTRID) { clTRID_ = clTRID; }

  /// Null until an extension is added. The entries stay the list's.
  const ValueVectorOf<EppEntity*>* getExtensions() const { return extensions_.get(); }
  ValueVectorOf<EppEntity*>* getExtensions() { return extensions_.get(); }
  /// Takes ownership of `extension`, so never pass an entry of another message's list.
  void addExtension(EppEntity* extension) { extensions_.adopt(extension); }

  /// Credentials kept with the command and never sent; null when there are none. They stay the
  /// command's, but beware that EppCommandLogin overrides this to return new ones.
  virtual EppCreds* getCreds() const { return creds_.get(); }
  virtual void setCreds(const EppCreds& creds) { creds_ = copyWithOptions(creds); }

  int getEntityType() const override { return TYPE_EppCommand; }

  /// Build the <epp> root around the operation element `tag`, which takes the attributes and holds
  /// the element of `object` if there is one, else `body`. A login's body is its operation element.
  DOM_Element toXMLCommon(DOM_Document& doc, const DOMString& tag, const DOM_Element& body,
                          const ValueVectorOf<DOM_Attr>* attributes = nullptr) const;
  DOM_Element toXMLCommon(DOM_Document& doc, const DOMString& tag, const EppEntity* object) const;
  DOM_Element toXMLCommon(DOM_Document& doc, const DOMString& tag, const DOM_Element& body,
                          const EppEntity* object, const DOMString& objectTag,
                          const ValueVectorOf<DOM_Attr>* attributes) const;

  /// Takes the <epp> root; null when it holds no command that can be read. The caller deletes the
  /// result.
  [[nodiscard]] static EppCommand* fromXML(const DOM_Node& node);

 protected:
  explicit EppCommand(const DOMString& clTRID = {}) : clTRID_(clTRID) {}

  /// A copy of `creds`, with the default options where they have none.
  static std::unique_ptr<EppCreds> copyWithOptions(const EppCreds& creds);

  static DOM_Attr makeAttribute(DOM_Document& doc, const DOMString& name, const DOMString& value);

 private:
  std::unique_ptr<EppCreds> creds_;
  OwnedList<EppEntity> extensions_;
  DOMString clTRID_;
};

}  // namespace epp

#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/MaybeOwned.hpp"
#include "epp/core/command/EppCommand.hpp"
#include "epp/core/object/EppObject.hpp"

namespace epp {

/// Creates an object of any kind.
class EppCommandCreate : public EppCommand {
 public:
  /// `object` stays the caller's and must outlive the command.
  explicit EppCommandCreate(EppObject* object = nullptr, const DOMString& clTRID = {})
      : EppCommand(clTRID), object_(object) {}

  const EppObject* getObject() const { return object_.get(); }
  EppObject* getObject() { return object_.get(); }
  /// `object` stays the caller's, as above.
  void setObject(EppObject* object) { object_.borrow(object); }

  int getEntityType() const override { return TYPE_EppCommandCreate; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("create"); }
  using EppEntity::toString;

  /// Reads <create> into a command that owns its object; null when there is no object. The caller
  /// deletes the result.
  [[nodiscard]] static EppCommandCreate* fromXML(const DOM_Node& node);

 private:
  MaybeOwned<EppObject> object_;
};

}  // namespace epp

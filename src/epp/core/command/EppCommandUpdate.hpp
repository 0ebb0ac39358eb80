#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/command/EppCommand.hpp"
#include "epp/core/object/EppStatus.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// The base of the commands that change an object, with the statuses to add and to remove.
class EppCommandUpdate : public EppCommand {
 public:
  const ValueVectorOf<EppStatus>* getStatusAdded() const { return &statusAdded_; }
  ValueVectorOf<EppStatus>* getStatusAdded() { return &statusAdded_; }
  void addStatus(const EppStatus& status) { statusAdded_.addElement(status); }

  const ValueVectorOf<EppStatus>* getStatusRemoved() const { return &statusRemoved_; }
  ValueVectorOf<EppStatus>* getStatusRemoved() { return &statusRemoved_; }
  void removeStatus(const EppStatus& status) { statusRemoved_.addElement(status); }

  int getEntityType() const override { return TYPE_EppCommandUpdate; }
  DOMString toString() const override { return toString("update"); }
  using EppEntity::toString;

  /// Appends a <status> for each entry of `list`, which may be null.
  static void statusToXML(DOM_Document& doc, DOM_Element parent,
                          const ValueVectorOf<EppStatus>* list);

  /// Appends the <status> children of an <add> or <rem> block to `list`, which must not be null.
  static void statusFromXML(const DOM_Node& parent, ValueVectorOf<EppStatus>* list);

  /// Reads <update> as the command of the object inside; null when there is none. The caller
  /// deletes the result.
  [[nodiscard]] static EppCommandUpdate* fromXML(const DOM_Node& node);

 protected:
  using EppCommand::EppCommand;

 private:
  ValueVectorOf<EppStatus> statusAdded_;
  ValueVectorOf<EppStatus> statusRemoved_;
};

}  // namespace epp

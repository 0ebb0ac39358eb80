#pragma once

#include <utility>

#include "epp/core/EppEntity.hpp"
#include "epp/core/command/EppCommand.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// The base of the commands that ask whether identifiers are available.
class EppCommandCheck : public EppCommand {
 public:
  /// The identifiers to check; never null.
  virtual const ValueVectorOf<DOMString>* get() const { return &identifiers_; }
  virtual ValueVectorOf<DOMString>* get() { return &identifiers_; }
  virtual void add(DOMString identifier) { identifiers_.addElement(std::move(identifier)); }

  int getEntityType() const override { return TYPE_EppCommandCheck; }
  DOMString toString() const override { return toString("check"); }
  using EppEntity::toString;

  /// Reads <check> as the command of the object inside; null when there is none. The caller deletes
  /// the result.
  [[nodiscard]] static EppCommandCheck* fromXML(const DOM_Node& node);

 protected:
  using EppCommand::EppCommand;

 private:
  ValueVectorOf<DOMString> identifiers_;
};

}  // namespace epp

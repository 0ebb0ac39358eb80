#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/command/EppCommand.hpp"

namespace epp {

/// The base of the commands that delete an object.
class EppCommandDelete : public EppCommand {
 public:
  int getEntityType() const override { return TYPE_EppCommandDelete; }
  DOMString toString() const override { return toString("delete"); }
  using EppEntity::toString;

  /// Reads <delete> as the command of the object inside; null when there is none. The caller
  /// deletes the result.
  [[nodiscard]] static EppCommandDelete* fromXML(const DOM_Node& node);

 protected:
  using EppCommand::EppCommand;
};

}  // namespace epp

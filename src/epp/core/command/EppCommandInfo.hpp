#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/command/EppCommand.hpp"

namespace epp {

/// The base of the commands that ask for an object, which comes back in an EppResponseDataInfo.
class EppCommandInfo : public EppCommand {
 public:
  int getEntityType() const override { return TYPE_EppCommandInfo; }
  DOMString toString() const override { return toString("info"); }
  using EppEntity::toString;

  /// Reads <info> as the command of the object inside; null when there is none. The caller deletes
  /// the result.
  [[nodiscard]] static EppCommandInfo* fromXML(const DOM_Node& node);

 protected:
  using EppCommand::EppCommand;
};

}  // namespace epp

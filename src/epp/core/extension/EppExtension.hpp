#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// The base of the typed extensions of commands and responses. The envelope calls `toXML` with a
/// null tag, and the extension then names its element itself.
class EppExtension : public EppEntity {
 public:
  int getEntityType() const override { return TYPE_EppExtension; }

  /// Reads the extension that the element's name stands for; null for an unknown name. The caller
  /// deletes the result.
  [[nodiscard]] static EppExtension* fromXML(const DOM_Node& node);
};

}  // namespace epp

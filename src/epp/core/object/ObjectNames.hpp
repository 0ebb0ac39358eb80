#pragma once

namespace epp {

/// All that sets most of an object kind's commands and results apart from another kind's.
struct ObjectNames {
  /// The namespace prefix, such as "domain".
  const char* prefix;
  /// The element that identifies an object, such as "name".
  const char* identifier;
};

}  // namespace epp

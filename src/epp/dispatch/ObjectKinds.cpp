#include <span>

#include "epp/core/detail/Dispatch.hpp"

namespace epp {

std::span<const ObjectKind> objectKinds() { return {}; }

}  // namespace epp

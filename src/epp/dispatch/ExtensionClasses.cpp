#include <span>

#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/extension/EppExtension.hpp"

namespace epp {

std::span<const NamedClass<EppExtension>> extensionClasses() { return {}; }

}  // namespace epp

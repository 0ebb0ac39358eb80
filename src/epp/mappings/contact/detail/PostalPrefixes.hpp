#pragma once

#include <string_view>

namespace epp {

/// Postal information appears in contacts and in the social data of XRI authorities. Its readers
/// take the prefix of either, or both in this order.
inline constexpr std::string_view POSTAL_PREFIXES[] = {"contact:xriAU", "contact", "xriAU"};

}  // namespace epp

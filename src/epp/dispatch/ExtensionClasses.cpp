#include <span>

#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/extension/EppExtension.hpp"
#include "epp/mappings/secdns/EppCommandCreateSecDns.hpp"
#include "epp/mappings/secdns/EppCommandUpdateSecDns.hpp"
#include "epp/mappings/secdns/EppResponseDataInfoSecDns.hpp"

namespace epp {
namespace {

constexpr NamedClass<EppExtension> EXTENSIONS[] = {
    {"secDNS:create", readAs<EppCommandCreateSecDns>},
    {"secDNS:update", readAs<EppCommandUpdateSecDns>},
    {"secDNS:infData", readAs<EppResponseDataInfoSecDns>},
};

}  // namespace

std::span<const NamedClass<EppExtension>> extensionClasses() { return EXTENSIONS; }

}  // namespace epp

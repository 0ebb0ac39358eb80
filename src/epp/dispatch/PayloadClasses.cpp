#include <span>

#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/response/EppResponseData.hpp"
#include "epp/core/response/EppResponseDataVirentoTransaction.hpp"

namespace epp {
namespace {

constexpr NamedClass<EppResponseData> PAYLOADS[] = {
    {"virento:trnData", readAs<EppResponseDataVirentoTransaction>},
};

}  // namespace

std::span<const NamedClass<EppResponseData>> payloadClasses() { return PAYLOADS; }

}  // namespace epp

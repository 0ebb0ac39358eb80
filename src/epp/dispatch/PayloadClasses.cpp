#include <span>

#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/response/EppResponseData.hpp"
#include "epp/core/response/EppResponseDataInfo.hpp"
#include "epp/core/response/EppResponseDataPoll.hpp"
#include "epp/core/response/EppResponseDataVirentoTransaction.hpp"
#include "epp/mappings/contact/EppResponseDataCheckContact.hpp"
#include "epp/mappings/contact/EppResponseDataCreateContact.hpp"
#include "epp/mappings/contact/EppResponseDataPendingContact.hpp"
#include "epp/mappings/contact/EppResponseDataTransferContact.hpp"
#include "epp/mappings/domain/EppResponseDataCheckDomain.hpp"
#include "epp/mappings/domain/EppResponseDataCreateDomain.hpp"
#include "epp/mappings/domain/EppResponseDataPendingDomain.hpp"
#include "epp/mappings/domain/EppResponseDataRenewDomain.hpp"
#include "epp/mappings/domain/EppResponseDataTransferDomain.hpp"
#include "epp/mappings/host/EppResponseDataCheckHost.hpp"
#include "epp/mappings/host/EppResponseDataCreateHost.hpp"
#include "epp/mappings/host/EppResponseDataPendingHost.hpp"
#include "epp/mappings/svcsub/EppResponseDataCheckSvcsub.hpp"
#include "epp/mappings/svcsub/EppResponseDataCreateSvcsub.hpp"
#include "epp/mappings/svcsub/EppResponseDataPendingSvcsub.hpp"
#include "epp/mappings/svcsub/EppResponseDataRenewSvcsub.hpp"
#include "epp/mappings/svcsub/EppResponseDataTransferSvcsub.hpp"

namespace epp {
namespace {

constexpr NamedClass<EppResponseData> PAYLOADS[] = {
    {"contact:creData", readAs<EppResponseDataCreateContact>},
    {"contact:infData", readAs<EppResponseDataInfo>},
    {"contact:chkData", readAs<EppResponseDataCheckContact>},
    {"contact:panData", readAs<EppResponseDataPendingContact>},
    {"contact:trnData", readAs<EppResponseDataTransferContact>},
    {"contact:transfer", readAs<EppResponseDataPoll>},
    {"domain:creData", readAs<EppResponseDataCreateDomain>},
    {"domain:infData", readAs<EppResponseDataInfo>},
    {"domain:chkData", readAs<EppResponseDataCheckDomain>},
    {"domain:panData", readAs<EppResponseDataPendingDomain>},
    {"domain:renData", readAs<EppResponseDataRenewDomain>},
    {"domain:trnData", readAs<EppResponseDataTransferDomain>},
    {"domain:transfer", readAs<EppResponseDataPoll>},
    {"host:creData", readAs<EppResponseDataCreateHost>},
    {"host:infData", readAs<EppResponseDataInfo>},
    {"host:chkData", readAs<EppResponseDataCheckHost>},
    {"host:panData", readAs<EppResponseDataPendingHost>},
    {"svcsub:creData", readAs<EppResponseDataCreateSvcsub>},
    {"svcsub:infData", readAs<EppResponseDataInfo>},
    {"svcsub:chkData", readAs<EppResponseDataCheckSvcsub>},
    {"svcsub:panData", readAs<EppResponseDataPendingSvcsub>},
    {"svcsub:renData", readAs<EppResponseDataRenewSvcsub>},
    {"svcsub:trnData", readAs<EppResponseDataTransferSvcsub>},
    {"svcsub:transfer", readAs<EppResponseDataPoll>},
    {"virento:trnData", readAs<EppResponseDataVirentoTransaction>},
};

}  // namespace

std::span<const NamedClass<EppResponseData>> payloadClasses() { return PAYLOADS; }

}  // namespace epp

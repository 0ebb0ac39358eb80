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
#include "epp/xri/authority/EppResponseDataCheckXriAuthority.hpp"
#include "epp/xri/authority/EppResponseDataCreateXriAuthority.hpp"
#include "epp/xri/authority/EppResponseDataPendingXriAuthority.hpp"
#include "epp/xri/authority/EppResponseDataTransferXriAuthority.hpp"
#include "epp/xri/name/EppResponseDataCheckXriName.hpp"
#include "epp/xri/name/EppResponseDataCreateXriName.hpp"
#include "epp/xri/name/EppResponseDataPendingXriName.hpp"
#include "epp/xri/name/EppResponseDataRenewXriName.hpp"
#include "epp/xri/name/EppResponseDataTransferXriName.hpp"
#include "epp/xri/number/EppResponseDataCheckXriNumber.hpp"
#include "epp/xri/number/EppResponseDataCreateXriNumber.hpp"
#include "epp/xri/number/EppResponseDataPendingXriNumber.hpp"
#include "epp/xri/number/EppResponseDataRenewXriNumber.hpp"
#include "epp/xri/service/EppResponseDataCheckXriService.hpp"
#include "epp/xri/service/EppResponseDataCreateXriService.hpp"
#include "epp/xri/service/EppResponseDataPendingXriService.hpp"
#include "epp/xri/service/EppResponseDataRenewXriService.hpp"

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
    {"xriAU:chkData", readAs<EppResponseDataCheckXriAuthority>},
    {"xriAU:creData", readAs<EppResponseDataCreateXriAuthority>},
    {"xriAU:infData", readAs<EppResponseDataInfo>},
    {"xriAU:panData", readAs<EppResponseDataPendingXriAuthority>},
    {"xriAU:trnData", readAs<EppResponseDataTransferXriAuthority>},
    {"xriINU:chkData", readAs<EppResponseDataCheckXriNumber>},
    {"xriINU:creData", readAs<EppResponseDataCreateXriNumber>},
    {"xriINU:infData", readAs<EppResponseDataInfo>},
    {"xriINU:renData", readAs<EppResponseDataRenewXriNumber>},
    {"xriINU:panData", readAs<EppResponseDataPendingXriNumber>},
    {"xriINA:chkData", readAs<EppResponseDataCheckXriName>},
    {"xriINA:creData", readAs<EppResponseDataCreateXriName>},
    {"xriINA:infData", readAs<EppResponseDataInfo>},
    {"xriINA:renData", readAs<EppResponseDataRenewXriName>},
    {"xriINA:panData", readAs<EppResponseDataPendingXriName>},
    {"xriINA:trnData", readAs<EppResponseDataTransferXriName>},
    {"xriISV:chkData", readAs<EppResponseDataCheckXriService>},
    {"xriISV:creData", readAs<EppResponseDataCreateXriService>},
    {"xriISV:infData", readAs<EppResponseDataInfo>},
    {"xriISV:renData", readAs<EppResponseDataRenewXriService>},
    {"xriISV:panData", readAs<EppResponseDataPendingXriService>},
    {"virento:trnData", readAs<EppResponseDataVirentoTransaction>},
};

}  // namespace

std::span<const NamedClass<EppResponseData>> payloadClasses() { return PAYLOADS; }

}  // namespace epp

#include <ctime>
#include <memory>
#include <span>

#include "epp/core/command/EppCommandCheck.hpp"
#include "epp/core/command/EppCommandRenew.hpp"
#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/mappings/contact/EppCommandCheckContact.hpp"
#include "epp/mappings/contact/EppCommandDeleteContact.hpp"
#include "epp/mappings/contact/EppCommandInfoContact.hpp"
#include "epp/mappings/contact/EppCommandTransferContact.hpp"
#include "epp/mappings/contact/EppCommandUpdateContact.hpp"
#include "epp/mappings/contact/EppContact.hpp"
#include "epp/mappings/domain/EppCommandCheckDomain.hpp"
#include "epp/mappings/domain/EppCommandDeleteDomain.hpp"
#include "epp/mappings/domain/EppCommandInfoDomain.hpp"
#include "epp/mappings/domain/EppCommandRenewDomain.hpp"
#include "epp/mappings/domain/EppCommandTransferDomain.hpp"
#include "epp/mappings/domain/EppCommandUpdateDomain.hpp"
#include "epp/mappings/domain/EppDomain.hpp"
#include "epp/mappings/host/EppCommandCheckHost.hpp"
#include "epp/mappings/host/EppCommandDeleteHost.hpp"
#include "epp/mappings/host/EppCommandInfoHost.hpp"
#include "epp/mappings/host/EppCommandUpdateHost.hpp"
#include "epp/mappings/host/EppHost.hpp"
#include "epp/mappings/svcsub/EppCommandCheckSvcsub.hpp"
#include "epp/mappings/svcsub/EppCommandDeleteSvcsub.hpp"
#include "epp/mappings/svcsub/EppCommandInfoSvcsub.hpp"
#include "epp/mappings/svcsub/EppCommandRenewSvcsub.hpp"
#include "epp/mappings/svcsub/EppCommandTransferSvcsub.hpp"
#include "epp/mappings/svcsub/EppCommandUpdateSvcsub.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"
#include "epp/xri/authority/EppCommandCheckXriAuthority.hpp"
#include "epp/xri/authority/EppCommandDeleteXriAuthority.hpp"
#include "epp/xri/authority/EppCommandInfoXriAuthority.hpp"
#include "epp/xri/authority/EppCommandTransferXriAuthority.hpp"
#include "epp/xri/authority/EppCommandUpdateXriAuthority.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"
#include "epp/xri/name/EppCommandCheckXriName.hpp"
#include "epp/xri/name/EppCommandDeleteXriName.hpp"
#include "epp/xri/name/EppCommandInfoXriName.hpp"
#include "epp/xri/name/EppCommandRenewXriName.hpp"
#include "epp/xri/name/EppCommandTransferXriName.hpp"
#include "epp/xri/name/EppCommandUpdateXriName.hpp"
#include "epp/xri/name/EppXriName.hpp"
#include "epp/xri/number/EppCommandCheckXriNumber.hpp"
#include "epp/xri/number/EppCommandDeleteXriNumber.hpp"
#include "epp/xri/number/EppCommandInfoXriNumber.hpp"
#include "epp/xri/number/EppCommandRenewXriNumber.hpp"
#include "epp/xri/number/EppCommandUpdateXriNumber.hpp"
#include "epp/xri/number/EppXriNumber.hpp"
#include "epp/xri/service/EppCommandCheckXriService.hpp"
#include "epp/xri/service/EppCommandDeleteXriService.hpp"
#include "epp/xri/service/EppCommandInfoXriService.hpp"
#include "epp/xri/service/EppCommandRenewXriService.hpp"
#include "epp/xri/service/EppCommandUpdateXriService.hpp"
#include "epp/xri/service/EppXriService.hpp"

namespace epp {
namespace {

template <class T, class Base>
Base* make(const DOMString& identifier, const DOMString& clTRID) {
  return new T(identifier, clTRID);
}

template <class T>
EppCommandCheck* makeCheck(const DOMString&, const DOMString& clTRID) {
  return new T(clTRID);
}

template <class T>
EppCommandRenew* makeExpiringNow(const DOMString& identifier, const DOMString& clTRID) {
  auto command = std::make_unique<T>(identifier, clTRID);
  command->setCurExpDate(std::time(nullptr));
  return command.release();
}

constexpr ObjectKind KINDS[] = {
    {
        .kind = EppObject::CONTACT,
        .prefix = EppContact::NAMES.prefix,
        .readObject = readAs<EppContact>,
        .check = {readAs<EppCommandCheckContact>, makeCheck<EppCommandCheckContact>},
        .remove = {readAs<EppCommandDeleteContact>, make<EppCommandDeleteContact>},
        .info = {readAs<EppCommandInfoContact>, make<EppCommandInfoContact>},
        .update = {readAs<EppCommandUpdateContact>, make<EppCommandUpdateContact>},
        .renew = {},
        .transfer = {readAs<EppCommandTransferContact>, make<EppCommandTransferContact>},
    },
    {
        .kind = EppObject::DOMAIN,
        .prefix = EppDomain::NAMES.prefix,
        .readObject = readAs<EppDomain>,
        .check = {readAs<EppCommandCheckDomain>, makeCheck<EppCommandCheckDomain>},
        .remove = {readAs<EppCommandDeleteDomain>, make<EppCommandDeleteDomain>},
        .info = {readAs<EppCommandInfoDomain>, make<EppCommandInfoDomain>},
        .update = {readAs<EppCommandUpdateDomain>, make<EppCommandUpdateDomain>},
        .renew = {readAs<EppCommandRenewDomain>, makeExpiringNow<EppCommandRenewDomain>},
        .transfer = {readAs<EppCommandTransferDomain>, make<EppCommandTransferDomain>},
    },
    {
        .kind = EppObject::HOST,
        .prefix = EppHost::NAMES.prefix,
        .readObject = readAs<EppHost>,
        .check = {readAs<EppCommandCheckHost>, makeCheck<EppCommandCheckHost>},
        .remove = {readAs<EppCommandDeleteHost>, make<EppCommandDeleteHost>},
        .info = {readAs<EppCommandInfoHost>, make<EppCommandInfoHost>},
        .update = {readAs<EppCommandUpdateHost>, make<EppCommandUpdateHost>},
        .renew = {},
        .transfer = {},
    },
    {
        .kind = EppObject::SVCSUB,
        .prefix = EppSvcsub::NAMES.prefix,
        .readObject = readAs<EppSvcsub>,
        .check = {readAs<EppCommandCheckSvcsub>, makeCheck<EppCommandCheckSvcsub>},
        .remove = {readAs<EppCommandDeleteSvcsub>, make<EppCommandDeleteSvcsub>},
        .info = {readAs<EppCommandInfoSvcsub>, make<EppCommandInfoSvcsub>},
        .update = {readAs<EppCommandUpdateSvcsub>, make<EppCommandUpdateSvcsub>},
        .renew = {readAs<EppCommandRenewSvcsub>, makeExpiringNow<EppCommandRenewSvcsub>},
        .transfer = {readAs<EppCommandTransferSvcsub>, make<EppCommandTransferSvcsub>},
    },
    {
        .kind = EppObject::XRI_AUTHORITY,
        .prefix = EppXriAuthority::NAMES.prefix,
        .readObject = readAs<EppXriAuthority>,
        .check = {readAs<EppCommandCheckXriAuthority>, makeCheck<EppCommandCheckXriAuthority>},
        .remove = {readAs<EppCommandDeleteXriAuthority>, make<EppCommandDeleteXriAuthority>},
        .info = {readAs<EppCommandInfoXriAuthority>, make<EppCommandInfoXriAuthority>},
        .update = {readAs<EppCommandUpdateXriAuthority>, make<EppCommandUpdateXriAuthority>},
        .renew = {},
        .transfer = {readAs<EppCommandTransferXriAuthority>, make<EppCommandTransferXriAuthority>},
    },
    {
        .kind = EppObject::XRI_INUMBER,
        .prefix = EppXriNumber::NAMES.prefix,
        .readObject = readAs<EppXriNumber>,
        .check = {readAs<EppCommandCheckXriNumber>, makeCheck<EppCommandCheckXriNumber>},
        .remove = {readAs<EppCommandDeleteXriNumber>, make<EppCommandDeleteXriNumber>},
        .info = {readAs<EppCommandInfoXriNumber>, make<EppCommandInfoXriNumber>},
        .update = {readAs<EppCommandUpdateXriNumber>, make<EppCommandUpdateXriNumber>},
        .renew = {readAs<EppCommandRenewXriNumber>, make<EppCommandRenewXriNumber>},
        .transfer = {},
    },
    {
        .kind = EppObject::XRI_INAME,
        .prefix = EppXriName::NAMES.prefix,
        .readObject = readAs<EppXriName>,
        .check = {readAs<EppCommandCheckXriName>, makeCheck<EppCommandCheckXriName>},
        .remove = {readAs<EppCommandDeleteXriName>, make<EppCommandDeleteXriName>},
        .info = {readAs<EppCommandInfoXriName>, make<EppCommandInfoXriName>},
        .update = {readAs<EppCommandUpdateXriName>, make<EppCommandUpdateXriName>},
        .renew = {readAs<EppCommandRenewXriName>, make<EppCommandRenewXriName>},
        .transfer = {readAs<EppCommandTransferXriName>, make<EppCommandTransferXriName>},
    },
    {
        .kind = EppObject::XRI_ISERVICE,
        .prefix = EppXriService::NAMES.prefix,
        .readObject = readAs<EppXriService>,
        .check = {readAs<EppCommandCheckXriService>, makeCheck<EppCommandCheckXriService>},
        .remove = {readAs<EppCommandDeleteXriService>, make<EppCommandDeleteXriService>},
        .info = {readAs<EppCommandInfoXriService>, make<EppCommandInfoXriService>},
        .update = {readAs<EppCommandUpdateXriService>, make<EppCommandUpdateXriService>},
        .renew = {readAs<EppCommandRenewXriService>, make<EppCommandRenewXriService>},
        .transfer = {},
    },
};

}  // namespace

std::span<const ObjectKind> objectKinds() { return KINDS; }

}  // namespace epp

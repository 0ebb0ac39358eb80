/*
 * Decides whether an entity belongs to a family by testing its type code against a numeric range,
 * and prints an entity by building its XML in a fresh document.
 */
#include "epp/core/EppEntity.hpp"

#include "epp/core/EppUtil.hpp"

namespace epp {
namespace {

// The last code of the family that `type` heads; `type` itself where it heads none.
int lastOfFamily(int type) {
  switch (type) {
    case EppEntity::TYPE_EppCommand:
      // The range ends at 299, so a domain check, 222, is a command as well as a check.
      return EppEntity::TYPE_EppResponse - 1;
    case EppEntity::TYPE_EppResponseData:
      return EppEntity::TYPE_EppResponseDataPendingXriService;
    case EppEntity::TYPE_EppExtension:
      return EppEntity::TYPE_EppResponseDataInfoSecDns;
    case EppEntity::TYPE_EppObject:
    case EppEntity::TYPE_EppCommandCheck:
    case EppEntity::TYPE_EppCommandDelete:
    case EppEntity::TYPE_EppCommandInfo:
    case EppEntity::TYPE_EppCommandUpdate:
    case EppEntity::TYPE_EppCommandRenew:
    case EppEntity::TYPE_EppCommandTransfer:
    case EppEntity::TYPE_EppResponseDataCreate:
    case EppEntity::TYPE_EppResponseDataCheck:
    case EppEntity::TYPE_EppResponseDataTransfer:
    case EppEntity::TYPE_EppResponseDataRenew:
    case EppEntity::TYPE_EppResponseDataPending:
      // Room for the eight object kinds: the check family starts at 220 and ends at 220 + (108 -
      // 100) = 228.
      return type + (EppEntity::TYPE_EppXriService - EppEntity::TYPE_EppObject);
    default:
      return type;
  }
}

}  // namespace

EppEntity::~EppEntity() = default;

DOMString EppEntity::toString(const DOMString& tag) const {
  DOM_Document doc = DOM_Document::createDocument();
  doc.appendChild(toXML(doc, tag));
  return EppUtil::toString(doc);
}

bool EppEntity::instanceOf(int type) const {
  const int own = getEntityType();
  // Code 0 needs its own test, because its range would hold nothing but 0.
  return type == TYPE_EppEntity || (type <= own && own <= lastOfFamily(type));
}

}  // namespace epp

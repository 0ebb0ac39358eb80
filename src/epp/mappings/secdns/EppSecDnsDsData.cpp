#include "epp/mappings/secdns/EppSecDnsDsData.hpp"

#include <memory>
#include <string_view>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

bool EppSecDnsDsData::setDigestString(const DOMString& text) {
  const std::u16string_view digits = text.view();
  if (digits.size() % 2 != 0 || digits.find_first_not_of(u"0123456789abcdefABCDEF") != digits.npos)
    return false;
  digest_ = text;
  return true;
}

DOM_Element EppSecDnsDsData::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag)
      .number("keyTag", keyTag_)
      .number("alg", alg_)
      .number("digestType", digestType_)
      .text("digest", digest_)
      .date("sDate", sDate_)
      .date("eDate", eDate_)
      .text("vInterval", vInterval_);
}

EppSecDnsDsData* EppSecDnsDsData::fromXML(const DOM_Node& node) {
  const ElementReader children(node, PREFIX);
  auto record = std::make_unique<EppSecDnsDsData>();
  record->setKeyTag(toUint16(children.text("keyTag")));
  record->setAlg(toUint16(children.text("alg")));
  record->setDigestType(toUint16(children.text("digestType")));
  ValueVectorOf<DOMString> digests;
  children.texts("digest", digests, EmptyText::Skip);
  for (const DOMString& digest : digests) static_cast<void>(record->setDigestString(digest));
  record->sDate_ = children.date("sDate", Pick::LastUsable);
  record->eDate_ = children.date("eDate", Pick::LastUsable);
  record->vInterval_ = children.text("vInterval", Pick::LastUsable);
  return record.release();
}

}  // namespace epp

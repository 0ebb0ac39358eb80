#pragma once

#include <cstdint>
#include <ctime>

#include "epp/core/EppEntity.hpp"

namespace epp {

/// One DNSSEC delegation-signer record. Numbers out of range are not refused: the key tag keeps its
/// low 16 bits, the algorithm and the digest type their low 8.
class EppSecDnsDsData : public EppEntity {
 public:
  /// The prefix of the DNSSEC extension's elements.
  static constexpr const char* PREFIX = "secDNS";

  /// The hexadecimal digits, without a terminator.
  static constexpr char hex[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                   '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

  int getKeyTag() const { return keyTag_; }
  void setKeyTag(int keyTag) { keyTag_ = static_cast<std::uint16_t>(keyTag); }

  int getAlg() const { return alg_; }
  void setAlg(int alg) { alg_ = static_cast<std::uint8_t>(alg); }

  int getDigestType() const { return digestType_; }
  void setDigestType(int digestType) { digestType_ = static_cast<std::uint8_t>(digestType); }

  const DOMString& getDigest() const { return digest_; }
  /// Returns false, and keeps the old digest, unless `text` is an even number of hexadecimal
  /// digits.
  [[nodiscard]] bool setDigestString(const DOMString& text);

  /// From when and until when the record is to be used.
  std::time_t getSDate() const { return sDate_; }
  void setSDate(std::time_t sDate) { sDate_ = sDate; }

  std::time_t getEDate() const { return eDate_; }
  void setEDate(std::time_t eDate) { eDate_ = eDate; }

  /// The validity interval of its signatures.
  const DOMString& getVInterval() const { return vInterval_; }
  void setVInterval(const DOMString& vInterval) { vInterval_ = vInterval; }

  int getEntityType() const override { return TYPE_EppSecDnsDsData; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("secDNS"); }
  using EppEntity::toString;

  /// Reads <dsData>; never null. A digest that setDigestString refuses is left unset. The caller
  /// deletes the result.
  [[nodiscard]] static EppSecDnsDsData* fromXML(const DOM_Node& node);

 private:
  std::uint16_t keyTag_ = 0;
  std::uint8_t alg_ = 0;
  std::uint8_t digestType_ = 0;
  DOMString digest_;
  std::time_t sDate_ = 0;
  std::time_t eDate_ = 0;
  DOMString vInterval_;
};

}  // namespace epp

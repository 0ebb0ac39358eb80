#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/extension/EppExtension.hpp"
#include "epp/mappings/secdns/EppSecDnsDsData.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// The extension of a domain update that adds, replaces or removes DS records.
///
/// Beware: only one of the three lists is written, the first of add, chg and rem that has entries.
/// To add one record and remove another, send two commands.
class EppCommandUpdateSecDns : public EppExtension {
 public:
  static constexpr int OP_ADD = 1;
  static constexpr int OP_CHG = 2;
  static constexpr int OP_REM = 3;

  const ValueVectorOf<EppSecDnsDsData>* getAddDsData() const { return &addDsData_; }
  ValueVectorOf<EppSecDnsDsData>* getAddDsData() { return &addDsData_; }
  void addDsData(const EppSecDnsDsData& record) { addDsData_.addElement(record); }

  /// The records that replace all of the domain's.
  const ValueVectorOf<EppSecDnsDsData>* getChgDsData() const { return &chgDsData_; }
  ValueVectorOf<EppSecDnsDsData>* getChgDsData() { return &chgDsData_; }
  void changeDsData(const EppSecDnsDsData& record) { chgDsData_.addElement(record); }

  /// The key tags of the records to remove. The low 16 bits of each are written.
  const ValueVectorOf<int>* getRemKeyTags() const { return &remKeyTags_; }
  ValueVectorOf<int>* getRemKeyTags() { return &remKeyTags_; }
  void removeKeyTag(int keyTag) { remKeyTags_.addElement(keyTag); }

  bool getUrgent() const { return urgent_; }
  void setUrgent(bool urgent) { urgent_ = urgent; }

  int getEntityType() const override { return TYPE_EppCommandUpdateSecDns; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("update"); }
  using EppEntity::toString;

  /// Reads <secDNS:update>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandUpdateSecDns* fromXML(const DOM_Node& node);

  /// Appends the block `tag` with the records, or else the key tags. Either list may be null; false
  /// when neither has entries and nothing was written.
  static bool toXML(DOM_Document& doc, DOM_Element parent, const DOMString& tag,
                    const ValueVectorOf<EppSecDnsDsData>* records,
                    const ValueVectorOf<int>* keyTags);

  /// Reads one block into the list that the OP_ constant `op` stands for.
  void fromXML(const DOM_Node& block, int op);

 private:
  ValueVectorOf<EppSecDnsDsData> addDsData_;
  ValueVectorOf<EppSecDnsDsData> chgDsData_;
  ValueVectorOf<int> remKeyTags_;
  bool urgent_ = false;
};

}  // namespace epp

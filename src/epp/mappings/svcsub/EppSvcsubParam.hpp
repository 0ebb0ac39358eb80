#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// One named parameter of a subscription. The classes in mappings/constants name the usual ones.
class EppSvcsubParam : public EppEntity {
 public:
  EppSvcsubParam() = default;
  EppSvcsubParam(const DOMString& name, const DOMString& value) : name_(name), value_(value) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  const DOMString& getValue() const { return value_; }
  void setValue(const DOMString& value) { value_ = value; }

  /// The values of the parameters with that name, in a list that the caller deletes; null when
  /// there are none.
  [[nodiscard]] static ValueVectorOf<DOMString>* getParamValue(
      const ValueVectorOf<EppSvcsubParam>* list, const DOMString& name);

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("param"); }
  using EppEntity::toString;

  /// Never null; a missing name reads as empty. The caller deletes the result.
  [[nodiscard]] static EppSvcsubParam* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
  DOMString value_;
};

}  // namespace epp

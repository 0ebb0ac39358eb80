#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// A telephone or fax number, such as "+1.7035555555", with its extension.
class EppE164 : public EppEntity {
 public:
  explicit EppE164(const DOMString& number = {}, const DOMString& extension = {})
      : number_(number), extension_(extension) {}

  const DOMString& getNumber() const { return number_; }
  void setNumber(const DOMString& number) { number_ = number; }

  const DOMString& getExtension() const { return extension_; }
  void setExtension(const DOMString& extension) { extension_ = extension; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("e164"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppE164* fromXML(const DOM_Node& node);

 private:
  DOMString number_;
  DOMString extension_;
};

}  // namespace epp

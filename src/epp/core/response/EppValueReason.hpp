#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// What caused a result, and why. Only a value given as <text> is read; where a server quotes an
/// element of the command instead, the value is unset and the quotation is in the raw message.
class EppValueReason : public EppEntity {
 public:
  explicit EppValueReason(const DOMString& value = {}, const DOMString& reason = {},
                          const DOMString& lang = {})
      : value_(value), reason_(reason), lang_(lang) {}

  const DOMString& getValue() const { return value_; }
  void setValue(const DOMString& value) { value_ = value; }

  const DOMString& getReason() const { return reason_; }
  void setReason(const DOMString& reason) { reason_ = reason; }

  /// The language of the reason.
  const DOMString& getLang() const { return lang_; }
  void setLang(const DOMString& lang) { lang_ = lang; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("extValue"); }
  using EppEntity::toString;

  /// Reads <value> or <extValue>; never null. The caller deletes the result.
  [[nodiscard]] static EppValueReason* fromXML(const DOM_Node& node);

 private:
  DOMString value_;
  DOMString reason_;
  DOMString lang_;
};

}  // namespace epp

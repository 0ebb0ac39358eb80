#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// The human-readable text of a result, with its language.
class EppResultMessage : public EppEntity {
 public:
  explicit EppResultMessage(const DOMString& text = {}, const DOMString& lang = {})
      : text_(text), lang_(lang) {}

  const DOMString& getText() const { return text_; }
  void setText(const DOMString& text) { text_ = text; }

  const DOMString& getLang() const { return lang_; }
  void setLang(const DOMString& lang) { lang_ = lang; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("msg"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppResultMessage* fromXML(const DOM_Node& node);

 private:
  DOMString text_;
  DOMString lang_;
};

}  // namespace epp

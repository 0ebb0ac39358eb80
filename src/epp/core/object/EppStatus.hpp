#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// One status of an object. Each object class names the values that apply to it.
class EppStatus : public EppEntity {
 public:
  explicit EppStatus(const DOMString& s = "ok", const DOMString& message = {},
                     const DOMString& lang = {})
      : s_(s), message_(message), lang_(lang) {}

  /// The status value; null is written as "ok".
  const DOMString& getS() const { return s_; }
  void setS(const DOMString& s) { s_ = s; }

  /// A free text that explains the status, and its language.
  const DOMString& getMessage() const { return message_; }
  void setMessage(const DOMString& message) { message_ = message; }

  const DOMString& getLang() const { return lang_; }
  void setLang(const DOMString& lang) { lang_ = lang; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("status"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppStatus* fromXML(const DOM_Node& node);

 private:
  DOMString s_;
  DOMString message_;
  DOMString lang_;
};

}  // namespace epp

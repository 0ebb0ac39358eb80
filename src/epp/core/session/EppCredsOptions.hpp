#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// The protocol version, and the language for the server's texts, that a client asks for.
class EppCredsOptions : public EppEntity {
 public:
  /// Version "1.0" and language "en-US".
  EppCredsOptions() : EppCredsOptions("1.0", "en-US") {}
  EppCredsOptions(const DOMString& version, const DOMString& lang)
      : version_(version), lang_(lang) {}

  const DOMString& getVersion() const { return version_; }
  void setVersion(const DOMString& version) { version_ = version; }

  const DOMString& getLang() const { return lang_; }
  void setLang(const DOMString& lang) { lang_ = lang; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("options"); }
  using EppEntity::toString;

  /// Null unless both values are there. The caller deletes the result.
  [[nodiscard]] static EppCredsOptions* fromXML(const DOM_Node& node);

 private:
  DOMString version_;
  DOMString lang_;
};

}  // namespace epp

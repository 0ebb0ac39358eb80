#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// The base of the rules by which a resolver selects a service endpoint.
class EppXriServiceEndpointRule : public EppEntity {
 public:
  // Not constexpr, which would give a caller built with hidden visibility addresses of its own.
  static const bool _TRUE = true;
  static const bool _FALSE = false;

  static constexpr bool DEFAULT_SELECT_ATTR = false;

  static constexpr const char* MATCH_ATTR_DEFAULT = "default";
  static constexpr const char* MATCH_ATTR_CONTENT = "content";
  static constexpr const char* MATCH_ATTR_ANY = "any";
  static constexpr const char* MATCH_ATTR_NON_NULL = "non-null";
  static constexpr const char* MATCH_ATTR_NULL = "null";
  static constexpr const char* MATCH_ATTR_NONE = "none";
  static constexpr const char* DEFAULT_MATCH_ATTR = MATCH_ATTR_CONTENT;

  /// A MATCH_ATTR_ constant. The library fills in neither of the two defaults.
  const DOMString& getMatch() const { return match_; }
  void setMatch(const DOMString& match) { match_ = match; }

  /// Null when unset, else the address of _TRUE or _FALSE. The setter only reads its argument.
  const bool* getSelect() const { return select_; }
  void setSelect(const bool* select) { select_ = !select ? nullptr : *select ? &_TRUE : &_FALSE; }

  const DOMString& getValue() const { return value_; }
  void setValue(const DOMString& value) { value_ = value; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Fills the rule from an element. An attribute that is absent or empty changes nothing.
  void setFromXML(const DOM_Node& node);

 private:
  DOMString match_;
  const bool* select_ = nullptr;
  DOMString value_;
};

}  // namespace epp

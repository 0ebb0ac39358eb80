/*
 * Converts authorisation information to its element and back. The type string decides which child
 * is written, and on reading the child's name decides the type.
 */
#include "epp/core/object/EppAuthInfo.hpp"

#include <string_view>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

DOM_Element EppAuthInfo::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter authInfo(doc, tag);
  // Only the password form writes value_ and roid_; with "ext" both are left out, even if they are
  // set.
  if (type_ == TYPE_PW) authInfo.child("pw").attribute("roid", unlessEmpty(roid_)).content(value_);
  if (type_ == TYPE_EXT) authInfo.child("ext");
  return authInfo;
}

EppAuthInfo* EppAuthInfo::fromXML(const DOM_Node& node) {
  // Every object but the host, which has no password.
  static constexpr std::string_view PREFIXES[] = {"contact", "domain", "svcsub", "xriAU",
                                                  "xriINU",  "xriINA", "xriISV"};
  // The first <pw> or <ext> in document order wins, and later ones are not looked at.
  for (const auto& [name, child] : ElementReader(node, PREFIXES)) {
    if (name == "pw")
      return new EppAuthInfo(TYPE_PW, EppUtil::getText(child), attributeOf(child, "roid"));
    if (name == "ext") return new EppAuthInfo(TYPE_EXT, DOMString());
  }
  return nullptr;
}

}  // namespace epp

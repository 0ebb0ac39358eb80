/*
 * Builds the opening element that the object mappings share and reads the common object fields.
 */
#include "epp/core/object/detail/ObjectForms.hpp"

#include "epp/core/object/EppAuthInfo.hpp"

namespace epp {

ElementWriter objectElement(DOM_Document& doc, const DOMString& tag, const ObjectNames& names,
                            const DOMString& identifier, const Attribute& attribute) {
  ElementWriter element(doc, names.prefix, tag);
  // Only null leaves the identifier out; an empty string passes this test.
  if (!identifier.isNull())
    element.child(names.identifier).attribute(attribute.name, attribute.value).content(identifier);
  return element;
}

void readCommonFields(EppObject& object, const ElementReader& children, Pick authInfoRule) {
  for (const auto& [name, child] : children) {
    // <authInfo> is held back because fromXMLCommon would set it again for every repetition;
    // authInfoRule picks the one that counts below.
    if (name != "authInfo") object.fromXMLCommon(child, name.toString());
  }
  object.setAuthInfo(children.entity<EppAuthInfo>("authInfo", authInfoRule).get());
}

}  // namespace epp

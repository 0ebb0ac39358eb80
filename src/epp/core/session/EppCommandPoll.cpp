#include "epp/core/session/EppCommandPoll.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

DOM_Element EppCommandPoll::toXML(DOM_Document& doc, const DOMString& tag) const {
  ValueVectorOf<DOM_Attr> attributes;
  if (!op_.isNull()) attributes.addElement(makeAttribute(doc, "op", op_));
  if (!msgID_.isNull()) attributes.addElement(makeAttribute(doc, "msgID", msgID_));
  return toXMLCommon(doc, tag, DOM_Element(), &attributes);
}

EppCommandPoll* EppCommandPoll::fromXML(const DOM_Node& node) {
  return new EppCommandPoll(attributeOf(node, "op"), optionalAttribute(node, "msgID"));
}

}  // namespace epp

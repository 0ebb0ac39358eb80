#include "epp/mappings/domain/NameServers.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/mappings/domain/EppDomain.hpp"

namespace epp {

void NameServers::put(const DOMString& name) {
  names.ensure().addElement(name);
  attributes.reset();
}

void NameServers::put(EppHostAttribute* attribute) {
  if (!attribute) return;
  attributes.adopt(attribute);
  names.reset();
}

void NameServers::toXML(DOM_Document& doc, DOM_Element parent) const {
  if (names && !names->empty()) {
    toXML(doc, parent, names.get());
  } else {
    toXML(doc, parent, attributes.get());
  }
}

void NameServers::toXML(DOM_Document& doc, DOM_Element parent,
                        const ValueVectorOf<DOMString>* list) {
  ElementWriter(doc, parent).appendUnlessEmpty(ElementWriter(doc, "ns").each("hostObj", list));
}

void NameServers::toXML(DOM_Document& doc, DOM_Element parent,
                        const ValueVectorOf<EppHostAttribute*>* list) {
  ElementWriter(doc, parent).appendUnlessEmpty(ElementWriter(doc, "ns").each("hostAttr", list));
}

void NameServers::fromXML(const DOM_Node& parent, EmptyText emptyNames) {
  const char* prefix = EppDomain::NAMES.prefix;
  for (const auto& [name, child] : ElementReader(parent, prefix).within("ns", prefix)) {
    if (name == "hostObj") {
      const DOMString host = EppUtil::getText(child);
      if (emptyNames == EmptyText::Keep || !host.empty()) put(host);
    } else if (name == "hostAttr") {
      put(EppHostAttribute::fromXML(child));
    }
  }
}

}  // namespace epp

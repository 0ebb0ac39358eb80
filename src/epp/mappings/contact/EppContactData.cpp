#include "epp/mappings/contact/EppContactData.hpp"

#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/mappings/contact/detail/PostalPrefixes.hpp"

namespace epp {

DOM_Element EppContactData::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter data(doc, tag);
  data.text("name", name_);
  if (orgPresent_ || !org_.isNull()) data.child("org").content(org_);
  return data.entity("addr", addr_.isNull() ? nullptr : &addr_);
}

EppContactData* EppContactData::fromXML(const DOM_Node& node) {
  const ElementReader children(node, POSTAL_PREFIXES);
  const auto address = children.entity<EppAddress>("addr");
  auto data = std::make_unique<EppContactData>(children.text("name"), children.text("org"),
                                               address ? *address : EppAddress());
  data->orgPresent_ = children.has("org");
  return address || data->orgPresent_ || !data->name_.isNull() ? data.release() : nullptr;
}

}  // namespace epp

#include "epp/xri/values/EppXriServiceEndpoint.hpp"

#include <memory>
#include <string_view>
#include <utility>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/xri/values/detail/XriValues.hpp"

namespace epp {
namespace {

template <class Rule>
void readRules(const ElementReader& children, std::string_view name, ValueVectorOf<Rule>& list) {
  for (const DOM_Node& child : children.named(name)) {
    Rule rule;
    rule.setFromXML(child);
    list.addElement(std::move(rule));
  }
}

}  // namespace

DOM_Element EppXriServiceEndpoint::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag)
      .text("id", id_)
      .number("priority", priority_)
      .text("authority", authority_)
      .each("type", getTypes())
      .each("path", getPaths())
      .each("uri", getUris())
      .each("mediaType", getMediaTypes())
      .each("ref", getRefs())
      .each("redirect", getRedirects())
      .each("localID", getLocalIDs())
      .text("extension", extension_);
}

EppXriServiceEndpoint* EppXriServiceEndpoint::fromXML(const DOM_Node& node) {
  const ElementReader children(node, AUTHORITY_PREFIX);
  auto endpoint = std::make_unique<EppXriServiceEndpoint>(children.text("id"));
  const DOMString priority = children.text("priority", Pick::LastUsable);
  if (!priority.isNull()) endpoint->priority_ = toUint16(priority);
  endpoint->authority_ = children.text("authority");
  readRules(children, "type", endpoint->types_);
  readRules(children, "path", endpoint->paths_);
  children.entities("uri", endpoint->uris_);
  readRules(children, "mediaType", endpoint->mediaTypes_);
  children.entities("ref", endpoint->refs_);
  children.entities("redirect", endpoint->redirects_);
  children.entities("localID", endpoint->localIDs_);
  endpoint->extension_ = children.text("extension");
  return endpoint.release();
}

}  // namespace epp

#pragma once

#include <cstdint>

#include "epp/core/EppEntity.hpp"
#include "epp/xml/ValueVectorOf.hpp"
#include "epp/xri/values/EppXriRef.hpp"
#include "epp/xri/values/EppXriServiceEndpointMediaType.hpp"
#include "epp/xri/values/EppXriServiceEndpointPath.hpp"
#include "epp/xri/values/EppXriServiceEndpointType.hpp"
#include "epp/xri/values/EppXriSynonym.hpp"
#include "epp/xri/values/EppXriURI.hpp"

namespace epp {

/// One service endpoint of an authority: the rules that select it and where it leads.
class EppXriServiceEndpoint : public EppEntity {
 public:
  static constexpr std::uint16_t DEFAULT_PRIORITY = 10;

  explicit EppXriServiceEndpoint(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  std::uint16_t getPriority() const { return priority_; }
  void setPriority(std::uint16_t priority) { priority_ = priority; }

  const DOMString& getAuthority() const { return authority_; }
  void setAuthority(const DOMString& authority) { authority_ = authority; }

  const ValueVectorOf<EppXriServiceEndpointType>* getTypes() const { return &types_; }
  ValueVectorOf<EppXriServiceEndpointType>* getTypes() { return &types_; }
  void addType(const EppXriServiceEndpointType& type) { types_.addElement(type); }

  const ValueVectorOf<EppXriServiceEndpointPath>* getPaths() const { return &paths_; }
  ValueVectorOf<EppXriServiceEndpointPath>* getPaths() { return &paths_; }
  void addPath(const EppXriServiceEndpointPath& path) { paths_.addElement(path); }

  const ValueVectorOf<EppXriURI>* getUris() const { return &uris_; }
  ValueVectorOf<EppXriURI>* getUris() { return &uris_; }
  void addUri(const EppXriURI& uri) { uris_.addElement(uri); }

  const ValueVectorOf<EppXriServiceEndpointMediaType>* getMediaTypes() const {
    return &mediaTypes_;
  }
  ValueVectorOf<EppXriServiceEndpointMediaType>* getMediaTypes() { return &mediaTypes_; }
  void addMediaType(const EppXriServiceEndpointMediaType& mediaType) {
    mediaTypes_.addElement(mediaType);
  }

  const ValueVectorOf<EppXriRef>* getRefs() const { return &refs_; }
  ValueVectorOf<EppXriRef>* getRefs() { return &refs_; }
  void addRef(const EppXriRef& ref) { refs_.addElement(ref); }

  const ValueVectorOf<EppXriURI>* getRedirects() const { return &redirects_; }
  ValueVectorOf<EppXriURI>* getRedirects() { return &redirects_; }
  void addRedirect(const EppXriURI& redirect) { redirects_.addElement(redirect); }

  const ValueVectorOf<EppXriSynonym>* getLocalIDs() const { return &localIDs_; }
  ValueVectorOf<EppXriSynonym>* getLocalIDs() { return &localIDs_; }
  void addLocalID(const EppXriSynonym& localID) { localIDs_.addElement(localID); }

  const DOMString& getExtension() const { return extension_; }
  void setExtension(const DOMString& extension) { extension_ = extension; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("sep"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppXriServiceEndpoint* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  std::uint16_t priority_ = DEFAULT_PRIORITY;
  DOMString authority_;
  ValueVectorOf<EppXriServiceEndpointType> types_;
  ValueVectorOf<EppXriServiceEndpointPath> paths_;
  ValueVectorOf<EppXriURI> uris_;
  ValueVectorOf<EppXriServiceEndpointMediaType> mediaTypes_;
  ValueVectorOf<EppXriRef> refs_;
  ValueVectorOf<EppXriURI> redirects_;
  ValueVectorOf<EppXriSynonym> localIDs_;
  DOMString extension_;
};

}  // namespace epp

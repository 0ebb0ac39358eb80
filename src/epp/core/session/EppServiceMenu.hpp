#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// What a server offers in its greeting, or what a client picks from that at login. Empty entries
/// are not written.
class EppServiceMenu : public EppEntity {
 public:
  const ValueVectorOf<DOMString>* getVersion() const { return &version_; }
  ValueVectorOf<DOMString>* getVersion() { return &version_; }
  void addVersion(const DOMString& version) { version_.addElement(version); }

  const ValueVectorOf<DOMString>* getLang() const { return &lang_; }
  ValueVectorOf<DOMString>* getLang() { return &lang_; }
  void addLang(const DOMString& lang) { lang_.addElement(lang); }

  /// The namespaces of the object mappings.
  const ValueVectorOf<DOMString>* getObjURI() const { return &objURI_; }
  ValueVectorOf<DOMString>* getObjURI() { return &objURI_; }
  void addObjURI(const DOMString& uri) { objURI_.addElement(uri); }

  /// The namespaces of the extensions.
  const ValueVectorOf<DOMString>* getExtURI() const { return &extURI_; }
  ValueVectorOf<DOMString>* getExtURI() { return &extURI_; }
  void addExtURI(const DOMString& uri) { extURI_.addElement(uri); }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("svcMenu"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppServiceMenu* fromXML(const DOM_Node& node);

 private:
  ValueVectorOf<DOMString> version_;
  ValueVectorOf<DOMString> lang_;
  ValueVectorOf<DOMString> objURI_;
  ValueVectorOf<DOMString> extURI_;
};

}  // namespace epp

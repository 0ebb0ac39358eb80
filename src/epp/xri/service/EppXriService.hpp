#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/object/ObjectNames.hpp"
#include "epp/xml/ValueVectorOf.hpp"
#include "epp/xri/EppXriRegistration.hpp"

namespace epp {

/// An i-service.
class EppXriService : public EppXriRegistration {
 public:
  static constexpr ObjectNames NAMES{"xriISV", "id"};

  explicit EppXriService(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  const DOMString& getType() const { return type_; }
  void setType(const DOMString& type) { type_ = type; }

  /// Beware: the create form leaves these out.
  const ValueVectorOf<DOMString>* getUris() const { return &uris_; }
  ValueVectorOf<DOMString>* getUris() { return &uris_; }
  void addUri(const DOMString& uri) { uris_.addElement(uri); }

  int getEntityType() const override { return TYPE_EppXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("xriISV"); }
  using EppEntity::toString;

  /// Reads <xriISV:create> or <xriISV:infData>; never null. The caller deletes the result.
  [[nodiscard]] static EppXriService* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  DOMString type_;
  ValueVectorOf<DOMString> uris_;
};

}  // namespace epp

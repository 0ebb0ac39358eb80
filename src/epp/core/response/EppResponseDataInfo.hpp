#pragma once

#include "epp/core/MaybeOwned.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/core/response/EppResponseData.hpp"

namespace epp {

/// The object that an info command asked for.
class EppResponseDataInfo : public EppResponseData {
 public:
  /// `object` stays the caller's and must outlive the payload.
  explicit EppResponseDataInfo(EppObject* object = nullptr) : object_(object) {}

  const EppObject* getObject() const { return object_.get(); }
  EppObject* getObject() { return object_.get(); }
  /// `object` stays the caller's, as above.
  void setObject(EppObject* object) { object_.borrow(object); }

  int getEntityType() const override { return TYPE_EppResponseDataInfo; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads an object's infData into a payload that owns the object; null for an unknown prefix. The
  /// caller deletes the result.
  [[nodiscard]] static EppResponseDataInfo* fromXML(const DOM_Node& node);

 private:
  MaybeOwned<EppObject> object_;
};

}  // namespace epp

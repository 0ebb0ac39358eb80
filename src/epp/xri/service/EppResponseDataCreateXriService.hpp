/*
 * Holds what a registry reports after creating an i-service: the id, type, URIs and expiry date
 * live here, while the creation date comes from the base class.
 */
#pragma once

#include <ctime>

#include "epp/core/response/EppResponseDataCreate.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// The result of creating an i-service.
class EppResponseDataCreateXriService : public EppResponseDataCreate {
 public:
  explicit EppResponseDataCreateXriService(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  const DOMString& getType() const { return type_; }
  void setType(const DOMString& type) { type_ = type; }

  const ValueVectorOf<DOMString>* getUris() const { return &uris_; }
  // The pointer refers to the member itself, so edits through it change this object. It is never
  // null, must not be deleted, and is valid only while the object lives.
  ValueVectorOf<DOMString>* getUris() { return &uris_; }
  void addUri(const DOMString& uri) { uris_.addElement(uri); }

  std::time_t getExDate() const { return exDate_; }
  void setExDate(std::time_t exDate) { exDate_ = exDate; }

  int getEntityType() const override { return TYPE_EppResponseDataCreateXriService; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriISV:creData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCreateXriService* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  DOMString type_;
  ValueVectorOf<DOMString> uris_;
  // Stays 0 until set or read, and toXML passes it to the writer untested.
  std::time_t exDate_ = 0;
};

}  // namespace epp

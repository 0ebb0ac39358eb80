#pragma once

#include <ctime>

#include "epp/core/response/EppResponseDataCreate.hpp"

namespace epp {

/// The result of creating a contact.
class EppResponseDataCreateContact : public EppResponseDataCreate {
 public:
  explicit EppResponseDataCreateContact(const DOMString& id = {}) : id_(id) {}
  EppResponseDataCreateContact(const DOMString& id, std::time_t crDate) : id_(id) {
    setCrDate(crDate);
  }

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  int getEntityType() const override { return TYPE_EppResponseDataCreateContact; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <contact:creData>; never null. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCreateContact* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
};

}  // namespace epp

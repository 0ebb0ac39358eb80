#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// A reference to a contact, with the role that it has for a domain or a subscription.
class EppContactType : public EppEntity {
 public:
  EppContactType() = default;
  EppContactType(const DOMString& id, const DOMString& type) : id_(id), type_(type) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  /// The role, such as EppDomain::CONTACT_TYPE_ADMIN.
  const DOMString& getType() const { return type_; }
  void setType(const DOMString& type) { type_ = type; }

  /// The identifiers of the contacts with that role, in a list that the caller deletes; null when
  /// there are none.
  [[nodiscard]] static ValueVectorOf<DOMString>* getContactId(
      const ValueVectorOf<EppContactType>* list, const DOMString& type);

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("contact"); }
  using EppEntity::toString;

  /// Never null; a missing role reads as empty. The caller deletes the result.
  [[nodiscard]] static EppContactType* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  DOMString type_;
};

}  // namespace epp

#pragma once

#include "epp/core/EppEntity.hpp"

namespace epp {

/// The client's and the server's identifier of one transaction.
class EppTransactionId : public EppEntity {
 public:
  EppTransactionId() = default;
  EppTransactionId(const DOMString& clTRID, const DOMString& svTRID)
      : clTRID_(clTRID), svTRID_(svTRID) {}

  const DOMString& getClTRID() const { return clTRID_; }
  void setClTRID(const DOMString& clTRID) { clTRID_ = clTRID; }

  const DOMString& getSvTRID() const { return svTRID_; }
  void setSvTRID(const DOMString& svTRID) { svTRID_ = svTRID; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  /// If `prefixed`, the children carry the epp prefix, as they must inside an object's namespace.
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag, bool prefixed) const;
  DOMString toString() const override { return toString("trID"); }
  using EppEntity::toString;

  /// Null without the server's identifier. The caller deletes the result.
  [[nodiscard]] static EppTransactionId* fromXML(const DOM_Node& node);

 private:
  DOMString clTRID_;
  DOMString svTRID_;
};

}  // namespace epp

#pragma once

#include <ctime>

#include "epp/core/EppEntity.hpp"
#include "epp/core/session/EppDataCollectionStatement.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// The policy under which a server collects data, as stated in its greeting.
class EppDataCollectionPolicy : public EppEntity {
 public:
  static constexpr const char* ACCESS_ALL = "all";
  static constexpr const char* ACCESS_NONE = "none";
  static constexpr const char* ACCESS_NULL = "null";
  static constexpr const char* ACCESS_PERSONAL = "personal";
  static constexpr const char* ACCESS_PERSONAL_AND_OTHER = "personalAndOther";
  static constexpr const char* ACCESS_OTHER = "other";

  /// An ACCESS_ constant. It is written as an element's name.
  const DOMString& getAccess() const { return access_; }
  void setAccess(const DOMString& access) { access_ = access; }

  const ValueVectorOf<EppDataCollectionStatement>* getStatements() const { return &statements_; }
  ValueVectorOf<EppDataCollectionStatement>* getStatements() { return &statements_; }
  void addStatement(const EppDataCollectionStatement& statement) {
    statements_.addElement(statement);
  }

  std::time_t getExpiryAbsolute() const { return expiryAbsolute_; }
  void setExpiryAbsolute(std::time_t expiryAbsolute) { expiryAbsolute_ = expiryAbsolute; }

  /// A duration, written only when there is no absolute expiry.
  const DOMString& getExpiryRelative() const { return expiryRelative_; }
  void setExpiryRelative(const DOMString& expiryRelative) { expiryRelative_ = expiryRelative; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("policy"); }
  using EppEntity::toString;

  /// Reads <dcp>; never null. The caller deletes the result.
  [[nodiscard]] static EppDataCollectionPolicy* fromXML(const DOM_Node& node);

 private:
  DOMString access_;
  ValueVectorOf<EppDataCollectionStatement> statements_;
  std::time_t expiryAbsolute_ = 0;
  DOMString expiryRelative_;
};

}  // namespace epp

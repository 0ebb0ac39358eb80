#pragma once

#include <array>

#include "epp/core/EppEntity.hpp"

namespace epp {

/// One statement of a data-collection policy: why data are collected, who receives them and how
/// long they are kept.
class EppDataCollectionStatement : public EppEntity {
 public:
  static constexpr const char* PURPOSE_ADMIN = "admin";
  static constexpr const char* PURPOSE_CONTACT = "contact";
  static constexpr const char* PURPOSE_PROV = "prov";
  static constexpr const char* PURPOSE_OTHER = "other";

  static constexpr const char* RECIPIENT_OTHER = "other";
  static constexpr const char* RECIPIENT_OURS = "ours";
  static constexpr const char* RECIPIENT_PUBLIC = "public";
  static constexpr const char* RECIPIENT_SAME = "same";
  static constexpr const char* RECIPIENT_UNRELATED = "unrelated";

  static constexpr const char* RETENTION_BUSINESS = "business";
  static constexpr const char* RETENTION_INDEFINITE = "indefinite";
  static constexpr const char* RETENTION_LEGAL = "legal";
  static constexpr const char* RETENTION_NONE = "none";
  static constexpr const char* RETENTION_STATED = "stated";

  /// Any name but a PURPOSE_ constant reads as false and cannot be set.
  bool getPurpose(const DOMString& purpose) const;
  void setPurpose(const DOMString& purpose, bool value);

  /// Any name but a RECIPIENT_ constant reads as false and cannot be set.
  bool getRecipient(const DOMString& recipient) const;
  void setRecipient(const DOMString& recipient, bool value);

  /// The description that goes with RECIPIENT_OURS.
  const DOMString& getRecDesc() const { return recDesc_; }
  void setRecDesc(const DOMString& recDesc) { recDesc_ = recDesc; }

  /// A RETENTION_ constant. It is written as an element's name.
  const DOMString& getRetention() const { return retention_; }
  void setRetention(const DOMString& retention) { retention_ = retention; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("statement"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppDataCollectionStatement* fromXML(const DOM_Node& node);

 private:
  static constexpr std::array PURPOSES{PURPOSE_ADMIN, PURPOSE_CONTACT, PURPOSE_OTHER, PURPOSE_PROV};
  static constexpr std::array RECIPIENTS{RECIPIENT_OTHER, RECIPIENT_OURS, RECIPIENT_PUBLIC,
                                         RECIPIENT_SAME, RECIPIENT_UNRELATED};

  std::array<bool, PURPOSES.size()> purposes_{};
  std::array<bool, RECIPIENTS.size()> recipients_{};
  DOMString recDesc_;
  DOMString retention_;
};

}  // namespace epp

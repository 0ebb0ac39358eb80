#pragma once

#include "epp/core/response/EppResponseData.hpp"
#include "epp/xml/KeyValuePair.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// The base of the check results: for each identifier, whether it is available and why not.
/// Identifiers are compared exactly, as the server spelled them, and the first entry for one
/// counts.
class EppResponseDataCheck : public EppResponseData {
 public:
  using Entries = ValueVectorOf<KeyValuePair<DOMString, DOMString>>;

  /// The identifier is not in the result.
  static constexpr const char* UNKNOWN = " ";
  /// The object exists, so the identifier is not available.
  static constexpr const char* FOUND = "+";
  /// The identifier is available.
  static constexpr const char* NOT_FOUND = "-";

  void add(const DOMString& id, bool available, const DOMString& reason);

  /// FOUND, NOT_FOUND or UNKNOWN.
  DOMString check(const DOMString& id) const;

  /// Beware: this is also true for an identifier that is not in the result, such as one that the
  /// server spelled in other letter case. Compare check(id) with NOT_FOUND to be sure.
  bool isAvailable(const DOMString& id) const { return check(id) != FOUND; }

  /// Null when the server gave none.
  DOMString getReason(const DOMString& id) const;

  /// Every identifier with FOUND or NOT_FOUND, and with its reason, in the server's order.
  const Entries* getResults() const { return &results_; }
  const Entries* getReasons() const { return &reasons_; }

  int getEntityType() const override { return TYPE_EppResponseDataCheck; }

  /// Write and read the <cd> children of a chkData element; `tag` names their identifier element.
  void toXMLCommon(DOM_Document& doc, DOM_Element body, const DOMString& tag) const;
  void fromXMLCommon(const DOM_Node& chkData, const DOMString& tag, const DOMString& prefix);

 private:
  Entries results_;
  Entries reasons_;
};

}  // namespace epp

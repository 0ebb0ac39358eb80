#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/response/EppResultMessage.hpp"
#include "epp/core/response/EppValueReason.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// One result of a response: a code of EppError, a message, and the values that caused it.
class EppResult : public EppEntity {
 public:
  EppResult() = default;

  /// A result with the standard message for `code`.
  explicit EppResult(int code);

  /// 0 when the server sent none that can be read.
  int getCode() const { return code_; }
  void setCode(int code) { code_ = code; }

  /// Null when there is none.
  const EppResultMessage* getMessage() const { return message_.get(); }
  EppResultMessage* getMessage() { return message_.get(); }
  void setMessage(const EppResultMessage& message) { message_.assign(message); }
  /// Unlike with other setters, null is ignored and doesn't clear.
  void setMessage(const EppResultMessage* message);

  const ValueVectorOf<EppValueReason>* getValues() const { return &values_; }
  ValueVectorOf<EppValueReason>* getValues() { return &values_; }
  void addValue(const EppValueReason& value) { values_.addElement(value); }

  /// The caller deletes the copy.
  [[nodiscard]] EppResult* clone() const { return new EppResult(*this); }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("result"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppResult* fromXML(const DOM_Node& node);

 private:
  int code_ = 0;
  Owned<EppResultMessage> message_;
  ValueVectorOf<EppValueReason> values_;
};

}  // namespace epp

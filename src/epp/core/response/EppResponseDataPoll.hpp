#pragma once

#include "epp/core/MaybeOwned.hpp"
#include "epp/core/command/EppPollable.hpp"
#include "epp/core/response/EppResponseData.hpp"

namespace epp {

/// A transfer notice from the message queue, held as a transfer command without an operation. Only
/// those of contacts, domains and subscriptions are read; no XRI transfer is.
class EppResponseDataPoll : public EppResponseData {
 public:
  /// `pollable` stays the caller's and must outlive the payload.
  explicit EppResponseDataPoll(EppPollable* pollable = nullptr) : pollable_(pollable) {}

  /// Use dynamic_cast to reach the command, an EppCommandTransferDomain for instance.
  const EppPollable* getPollable() const { return pollable_.get(); }
  EppPollable* getPollable() { return pollable_.get(); }
  /// `pollable` stays the caller's, as above.
  void setPollable(EppPollable* pollable) { pollable_.borrow(pollable); }

  int getEntityType() const override { return TYPE_EppResponseDataPoll; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads an object's transfer element into a payload that owns the command; null when it cannot
  /// be read. The caller deletes the result.
  [[nodiscard]] static EppResponseDataPoll* fromXML(const DOM_Node& node);

 private:
  MaybeOwned<EppPollable> pollable_;
};

}  // namespace epp

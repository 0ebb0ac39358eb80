#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/command/EppCommand.hpp"

namespace epp {

/// Requests the first message of the client's queue, or acknowledges one to take it off.
class EppCommandPoll : public EppCommand {
 public:
  static constexpr const char* OPTYPE_REQ = "req";
  static constexpr const char* OPTYPE_ACK = "ack";

  /// A request.
  explicit EppCommandPoll(const DOMString& clTRID = {})
      : EppCommandPoll(OPTYPE_REQ, DOMString(), clTRID) {}
  EppCommandPoll(const DOMString& op, const DOMString& msgID, const DOMString& clTRID = {})
      : EppCommand(clTRID), op_(op), msgID_(msgID) {}

  const DOMString& getOp() const { return op_; }
  void setOp(const DOMString& op) { op_ = op; }

  /// The message to acknowledge, from EppResponse::getMsgQId.
  const DOMString& getMsgID() const { return msgID_; }
  void setMsgID(const DOMString& msgID) { msgID_ = msgID; }

  int getEntityType() const override { return TYPE_EppCommandPoll; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("poll"); }
  using EppEntity::toString;

  /// Reads <poll>; never null. The caller deletes the result.
  [[nodiscard]] static EppCommandPoll* fromXML(const DOM_Node& node);

 private:
  DOMString op_;
  DOMString msgID_;
};

}  // namespace epp

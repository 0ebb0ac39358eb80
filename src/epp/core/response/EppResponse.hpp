#pragma once

#include <ctime>
#include <utility>

#include "epp/core/EppEntity.hpp"
#include "epp/core/MaybeOwned.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/OwnedList.hpp"
#include "epp/core/response/EppResponseData.hpp"
#include "epp/core/response/EppResult.hpp"
#include "epp/core/response/EppTransactionId.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// A server's answer to a command. Ask success() before anything else.
class EppResponse : public EppEntity {
 public:
  /// True only for exactly one result with a code from 1000 to 1999. That includes 1001, where the
  /// server has accepted the command but not yet carried it out.
  bool success() const;

  /// Never null, but a broken reply can leave it empty. The entries stay the list's.
  const ValueVectorOf<EppResult*>* getResults() const { return results_.get(); }
  ValueVectorOf<EppResult*>* getResults() { return results_.get(); }
  void addResult(const EppResult& result) { results_.adopt(result.clone()); }
  /// Takes ownership of `result`, so never pass an entry of another list: to copy one, pass
  /// `*entry`.
  void addResult(EppResult* result) { results_.adopt(result); }

  /// The number of messages in the client's queue.
  int getMsgQCount() const { return msgQCount_; }
  void setMsgQCount(int msgQCount) { msgQCount_ = msgQCount; }

  /// The identifier, date and text of the first of them.
  const DOMString& getMsgQId() const { return msgQId_; }
  void setMsgQId(const DOMString& msgQId) { msgQId_ = msgQId; }

  std::time_t getMsgQDate() const { return msgQDate_; }
  void setMsgQDate(std::time_t msgQDate) { msgQDate_ = msgQDate; }

  const DOMString& getMsgQMessage() const { return msgQMessage_; }
  void setMsgQMessage(const DOMString& msgQMessage) { msgQMessage_ = msgQMessage; }

  /// Null when the response carries none that the library knows.
  const EppResponseData* getResponseData() const { return responseData_.get(); }
  EppResponseData* getResponseData() { return responseData_.get(); }
  /// `data` stays the caller's and must outlive the response.
  void setResponseData(EppResponseData* data) { responseData_.borrow(data); }

  /// Null until an extension is added. The entries stay the list's.
  const ValueVectorOf<EppEntity*>* getExtensions() const { return extensions_.get(); }
  ValueVectorOf<EppEntity*>* getExtensions() { return extensions_.get(); }
  /// Takes ownership of `extension`, so never pass an entry of another message's list.
  void addExtension(EppEntity* extension) { extensions_.adopt(extension); }

  const EppTransactionId* getTrID() const { return trID_.get(); }
  EppTransactionId* getTrID() { return trID_.get(); }
  void setTrID(const EppTransactionId& trID) { trID_.assign(trID); }
  void setTrID(const EppTransactionId* trID) { trID_.assign(trID); }

  int getEntityType() const override { return TYPE_EppResponse; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("response"); }
  using EppEntity::toString;

  /// Takes the <epp> root; null without a <response>. A response that was read owns its response
  /// data. The caller deletes the result.
  [[nodiscard]] static EppResponse* fromXML(const DOM_Node& node);

 private:
  void readMsgQ(const DOM_Node& msgQ);

  OwnedList<EppResult> results_{std::in_place};
  int msgQCount_ = 0;
  DOMString msgQId_;
  std::time_t msgQDate_ = 0;
  DOMString msgQMessage_;
  MaybeOwned<EppResponseData> responseData_;
  OwnedList<EppEntity> extensions_;
  Owned<EppTransactionId> trID_;
};

}  // namespace epp

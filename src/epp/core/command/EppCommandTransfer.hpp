#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommand.hpp"
#include "epp/core/command/EppPollable.hpp"
#include "epp/core/object/EppAuthInfo.hpp"

namespace epp {

/// The base of the commands that request, query or decide a transfer to another sponsor.
class EppCommandTransfer : public EppCommand, public EppPollable {
 public:
  static constexpr const char* OPTYPE_APPROVE = "approve";
  static constexpr const char* OPTYPE_CANCEL = "cancel";
  static constexpr const char* OPTYPE_QUERY = "query";
  static constexpr const char* OPTYPE_REJECT = "reject";
  static constexpr const char* OPTYPE_REQUEST = "request";

  /// An OPTYPE_ constant. There is no default: unset, it is sent as op="".
  const DOMString& getOp() const { return op_; }
  void setOp(const DOMString& op) { op_ = op; }

  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  int getEntityType() const override { return TYPE_EppCommandTransfer; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("transfer"); }
  using EppEntity::toString;

  /// Reads <transfer> as the command of the object inside; null when there is none. The caller
  /// deletes the result.
  [[nodiscard]] static EppCommandTransfer* fromXML(const DOM_Node& node);

  /// Reads an object's element such as <domain:transfer>, which names no operation; null for any
  /// other element. The caller deletes the result.
  [[nodiscard]] static EppCommandTransfer* fromXMLPoll(const DOM_Node& node);

 protected:
  using EppCommand::EppCommand;

 private:
  DOMString op_;
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

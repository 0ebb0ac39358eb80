#pragma once

#include "epp/xri/EppCommandTransferXri.hpp"

namespace epp {

/// Requests, queries or decides the transfer of an XRI authority.
class EppCommandTransferXriAuthority : public EppCommandTransferXri {
 public:
  explicit EppCommandTransferXriAuthority(const DOMString& authId = {},
                                          const DOMString& clTRID = {})
      : EppCommandTransferXri(clTRID), authId_(authId) {}

  const DOMString& getAuthId() const { return authId_; }
  void setAuthId(const DOMString& authId) { authId_ = authId; }

  int getEntityType() const override { return TYPE_EppCommandTransferXriAuthority; }
  DOM_Element toXMLPoll(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <xriAU:transfer>; null without <authId>. The caller deletes the result.
  [[nodiscard]] static EppCommandTransferXriAuthority* fromXML(const DOM_Node& node);

 private:
  DOMString authId_;
};

}  // namespace epp

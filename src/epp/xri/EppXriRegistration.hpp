#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/object/EppObject.hpp"
#include "epp/core/object/EppPeriod.hpp"

namespace epp {

class ElementReader;
class ElementWriter;

/// The base of the i-name, the i-number and the i-service: what an authority registers for a
/// period.
///
/// In the create form the authorisation information is the authority's and stands beside its
/// identifier, so without the identifier it isn't written. The info form has no period.
class EppXriRegistration : public EppObject {
 public:
  static constexpr const char* STATUS_CLIENT_DELETE_PROHIBITED = "clientDeleteProhibited";
  static constexpr const char* STATUS_CLIENT_HOLD = "clientHold";
  static constexpr const char* STATUS_CLIENT_RENEW_PROHIBITED = "clientRenewProhibited";
  static constexpr const char* STATUS_CLIENT_UPDATE_PROHIBITED = "clientUpdateProhibited";
  static constexpr const char* STATUS_OK = "ok";
  static constexpr const char* STATUS_PENDING_CREATE = "pendingCreate";
  static constexpr const char* STATUS_PENDING_DELETE = "pendingDelete";
  static constexpr const char* STATUS_PENDING_TRANSFER = "pendingTransfer";
  static constexpr const char* STATUS_PENDING_UPDATE = "pendingUpdate";
  static constexpr const char* STATUS_SERVER_DELETE_PROHIBITED = "serverDeleteProhibited";
  static constexpr const char* STATUS_SERVER_HOLD = "serverHold";
  static constexpr const char* STATUS_SERVER_RENEW_PROHIBITED = "serverRenewProhibited";
  static constexpr const char* STATUS_SERVER_UPDATE_PROHIBITED = "serverUpdateProhibited";

  /// The authority that the object belongs to.
  const DOMString& getAuthId() const { return authId_; }
  void setAuthId(const DOMString& authId) { authId_ = authId; }

  const EppPeriod* getPeriod() const { return period_.get(); }
  EppPeriod* getPeriod() { return period_.get(); }
  void setPeriod(const EppPeriod& period) { period_.assign(period); }
  void setPeriod(const EppPeriod* period) { period_.assign(period); }

 protected:
  /// These end an element, begun with the class's own fields, in one form or the other.
  DOM_Element finishCreateForm(ElementWriter& element) const;
  DOM_Element finishInfoForm(DOM_Document& doc, ElementWriter& element) const;

  /// Reads the fields of this class and of EppObject, from either form.
  void readFields(const ElementReader& children, const char* prefix);

 private:
  DOMString authId_;
  Owned<EppPeriod> period_;
};

}  // namespace epp

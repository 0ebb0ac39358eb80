#pragma once

#include <ctime>

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/session/EppDataCollectionPolicy.hpp"
#include "epp/core/session/EppServiceMenu.hpp"

namespace epp {

/// A server's first message on a connection, and its answer to a hello.
class EppGreeting : public EppEntity {
 public:
  /// The server's name.
  const DOMString& getSvID() const { return svID_; }
  void setSvID(const DOMString& svID) { svID_ = svID; }

  /// The server's clock. It is written even when it is 0.
  std::time_t getSvDate() const { return svDate_; }
  void setSvDate(std::time_t svDate) { svDate_ = svDate; }

  const EppServiceMenu* getSvcMenu() const { return svcMenu_.get(); }
  EppServiceMenu* getSvcMenu() { return svcMenu_.get(); }
  void setSvcMenu(const EppServiceMenu& svcMenu) { svcMenu_.assign(svcMenu); }
  void setSvcMenu(const EppServiceMenu* svcMenu) { svcMenu_.assign(svcMenu); }

  /// Copies the versions, languages and object URIs of `menu` into the greeting's own menu, whose
  /// extension URIs stay as they are.
  void cloneServiceMenu(const EppServiceMenu& menu);

  const EppDataCollectionPolicy* getDcp() const { return dcp_.get(); }
  EppDataCollectionPolicy* getDcp() { return dcp_.get(); }
  void setDcp(const EppDataCollectionPolicy& dcp) { dcp_.assign(dcp); }
  void setDcp(const EppDataCollectionPolicy* dcp) { dcp_.assign(dcp); }

  /// Access to all; kept as stated, for administration and provisioning, by us and the public.
  void setDefaultDataCollectionPolicy();

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("greeting"); }
  using EppEntity::toString;

  /// Takes the <epp> root; null without a <greeting>. What the server left out is not left unset:
  /// it reads as a stand-in name, the current time, a default menu and the default policy. The
  /// caller deletes the result.
  [[nodiscard]] static EppGreeting* fromXML(const DOM_Node& node);

 private:
  DOMString svID_;
  std::time_t svDate_ = 0;
  Owned<EppServiceMenu> svcMenu_;
  Owned<EppDataCollectionPolicy> dcp_;
};

}  // namespace epp

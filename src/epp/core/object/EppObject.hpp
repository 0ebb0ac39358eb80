#pragma once

#include <ctime>

#include "epp/core/EppEntity.hpp"
#include "epp/core/Owned.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/core/object/EppStatus.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

class EppCommandCreate;

/// The base of the provisioned objects, with the fields that all of them have. An object is what a
/// create command carries (tag "create") and what an info response returns (tag "infData").
class EppObject : public EppEntity {
 public:
  // The kinds, for the factories of EppCommand.
  static constexpr int CONTACT = 1;
  static constexpr int DOMAIN = 2;
  static constexpr int HOST = 3;
  static constexpr int SVCSUB = 4;
  static constexpr int XRI_AUTHORITY = 5;
  static constexpr int XRI_INUMBER = 6;
  static constexpr int XRI_INAME = 7;
  static constexpr int XRI_ISERVICE = 8;

  /// The same as EppCommand::create: `object` stays the caller's and must outlive the command.
  static EppCommandCreate create(EppObject* object, const DOMString& clTRID);

  /// The repository's identifier of the object.
  const DOMString& getRoid() const { return roid_; }
  void setRoid(const DOMString& roid) { roid_ = roid; }

  /// Null only after freeCommon.
  const ValueVectorOf<EppStatus>* getStatus() const { return status_.get(); }
  ValueVectorOf<EppStatus>* getStatus() { return status_.get(); }
  void addStatus(const EppStatus& status) { status_.ensure().addElement(status); }

  /// The sponsoring client.
  const DOMString& getClID() const { return clID_; }
  void setClID(const DOMString& clID) { clID_ = clID; }

  /// Who created the object, and when.
  const DOMString& getCrID() const { return crID_; }
  void setCrID(const DOMString& crID) { crID_ = crID; }

  std::time_t getCrDate() const { return crDate_; }
  void setCrDate(std::time_t crDate) { crDate_ = crDate; }

  /// Who last updated it, and when.
  const DOMString& getUpID() const { return upID_; }
  void setUpID(const DOMString& upID) { upID_ = upID; }

  std::time_t getUpDate() const { return upDate_; }
  void setUpDate(std::time_t upDate) { upDate_ = upDate; }

  /// When it expires.
  std::time_t getExDate() const { return exDate_; }
  void setExDate(std::time_t exDate) { exDate_ = exDate; }

  /// When it was last transferred.
  std::time_t getTrDate() const { return trDate_; }
  void setTrDate(std::time_t trDate) { trDate_ = trDate; }

  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  /// Drops the status list and the authorisation information.
  void freeCommon();

  int getEntityType() const override { return TYPE_EppObject; }

  /// Appends the fields from clID to authInfo. Each class places roid and the statuses itself.
  void toXMLCommon(DOM_Document& doc, DOM_Element body) const;

  /// Reads `child` if `name`, its name without the prefix, is that of a field above.
  void fromXMLCommon(const DOM_Node& child, const DOMString& name);

  /// Reads an object of the class that the element's prefix names; null for an unknown prefix. The
  /// caller deletes the result.
  [[nodiscard]] static EppObject* fromXML(const DOM_Node& node);

 private:
  DOMString roid_;
  Owned<ValueVectorOf<EppStatus>> status_{ValueVectorOf<EppStatus>()};
  DOMString clID_;
  DOMString crID_;
  std::time_t crDate_ = 0;
  DOMString upID_;
  std::time_t upDate_ = 0;
  std::time_t exDate_ = 0;
  std::time_t trDate_ = 0;
  Owned<EppAuthInfo> authInfo_;
};

}  // namespace epp

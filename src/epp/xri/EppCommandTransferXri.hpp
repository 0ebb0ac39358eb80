#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandTransfer.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/core/object/EppPeriod.hpp"

namespace epp {

class ElementReader;
class ElementWriter;

/// The base of the transfers of authorities and i-names. The authorisation information of
/// EppCommandTransfer is that of the object being transferred. No poll message is read as one.
class EppCommandTransferXri : public EppCommandTransfer {
 public:
  const DOMString& getTrToken() const { return trToken_; }
  void setTrToken(const DOMString& trToken) { trToken_ = trToken; }

  /// The authority that is to receive the object.
  const DOMString& getTargetAuthId() const { return targetAuthId_; }
  void setTargetAuthId(const DOMString& targetAuthId) { targetAuthId_ = targetAuthId; }

  /// That authority's authorisation information, written only together with its identifier.
  const EppAuthInfo* getTargetAuthInfo() const { return targetAuthInfo_.get(); }
  EppAuthInfo* getTargetAuthInfo() { return targetAuthInfo_.get(); }
  void setTargetAuthInfo(const EppAuthInfo& targetAuthInfo) {
    targetAuthInfo_.assign(targetAuthInfo);
  }
  void setTargetAuthInfo(const EppAuthInfo* targetAuthInfo) {
    targetAuthInfo_.assign(targetAuthInfo);
  }

 protected:
  using EppCommandTransfer::EppCommandTransfer;

  /// Appends all that follows the identifier; `period` may be null.
  void writeFields(ElementWriter& element, const EppPeriod* period) const;

  /// `rest` are those of `all` that follow the identifier.
  void readFields(const ElementReader& all, const ElementReader& rest, const char* prefix);

 private:
  DOMString trToken_;
  DOMString targetAuthId_;
  Owned<EppAuthInfo> targetAuthInfo_;
};

}  // namespace epp

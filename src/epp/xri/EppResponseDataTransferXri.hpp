#pragma once

#include "epp/core/response/EppResponseDataTransfer.hpp"

namespace epp {

class ElementReader;

/// The base of the transfer states of authorities and i-names.
class EppResponseDataTransferXri : public EppResponseDataTransfer {
 public:
  /// The authority that gives the object up.
  const DOMString& getSource() const { return source_; }
  void setSource(const DOMString& source) { source_ = source; }

  /// The authority that receives it.
  const DOMString& getTarget() const { return target_; }
  void setTarget(const DOMString& target) { target_ = target; }

  const DOMString& getTrToken() const { return trToken_; }
  void setTrToken(const DOMString& trToken) { trToken_ = trToken; }

 protected:
  void readFields(const ElementReader& children);

 private:
  DOMString source_;
  DOMString target_;
  DOMString trToken_;
};

}  // namespace epp

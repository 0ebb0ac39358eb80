#pragma once

#include "epp/xml/DOM.hpp"
#include "epp/xml/DOMString.hpp"

namespace epp {

/// A command that a poll message can carry as a notice; see EppResponseDataPoll.
class EppPollable {
 public:
  virtual ~EppPollable() = default;

  /// The object's element alone, such as <domain:transfer>, without envelope or operation.
  virtual DOM_Element toXMLPoll(DOM_Document& doc, const DOMString& tag) const = 0;
};

}  // namespace epp

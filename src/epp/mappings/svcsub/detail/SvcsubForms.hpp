#pragma once

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/EppAuthInfo.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/mappings/svcsub/EppSvcsub.hpp"

namespace epp {

// How the commands and results of subscriptions begin and end.

/// Starts <svcsub:tag> with the identifier and the service.
template <class T>
ElementWriter subscriptionElement(const T& entity, DOM_Document& doc, const DOMString& tag) {
  return objectElement(doc, tag, EppSvcsub::NAMES, entity.getId())
      .text("service", entity.getService());
}

/// Ends a command's element with the user and the authorisation information.
template <class Command>
DOM_Element writeAccess(const Command& command, ElementWriter element) {
  return element.text("userid", command.getUserid()).entity("authInfo", command.getAuthInfo());
}

/// Reads the service, the user and the authorisation information.
template <class Command>
void readAccess(Command& command, const ElementReader& children, Pick authInfoRule) {
  command.setService(children.text("service"));
  command.setUserid(children.text("userid"));
  command.setAuthInfo(children.entity<EppAuthInfo>("authInfo", authInfoRule).get());
}

}  // namespace epp

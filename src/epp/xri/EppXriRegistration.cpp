/*
 * Writes the closing part of the create and info forms, and reads either one back. The create form
 * nests the identifier in an authority element, while the info form has it bare. One pass over the
 * children serves both.
 */
#include "epp/xri/EppXriRegistration.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/EppAuthInfo.hpp"

namespace epp {

DOM_Element EppXriRegistration::finishCreateForm(ElementWriter& element) const {
  if (!authId_.isNull())
    element.child("authority").text("authId", authId_).entity("authInfo", getAuthInfo());
  return element.entity("period", getPeriod());
}

DOM_Element EppXriRegistration::finishInfoForm(DOM_Document& doc, ElementWriter& element) const {
  // The argument is evaluated first, so authId precedes the common fields.
  toXMLCommon(doc, element.text("authId", authId_));
  return element;
}

void EppXriRegistration::readFields(const ElementReader& children, const char* prefix) {
  // In document order, since <authority> sets the same two fields as the bare elements do.
  for (const auto& [name, child] : children) {
    if (name == "authId") {
      authId_ = EppUtil::getText(child);
    } else if (name == "authority") {
      const ElementReader authority(child, prefix);
      // Without this check, an authority that lacks an authId would overwrite an identifier read
      // earlier.
      if (authority.has("authId")) authId_ = authority.text("authId");
      if (const auto authInfo = authority.entity<EppAuthInfo>("authInfo", Pick::LastUsable))
        setAuthInfo(*authInfo);
    } else {
      fromXMLCommon(child, name.toString());
    }
  }
  period_ = children.entity<EppPeriod>("period", Pick::LastUsable);
}

}  // namespace epp

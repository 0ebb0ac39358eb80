/*
 * Maps the fields that a contact shares with its update to and from child elements of one parent.
 * Writing covers postal information, voice, fax and email; reading takes the disclosure too, since
 * its writing is left to the caller.
 */
#include "epp/mappings/contact/EppContactDetails.hpp"

#include <memory>
#include <utility>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {

void EppContactDetails::detailsToXML(DOM_Document& doc, DOM_Element parent) const {
  ElementWriter details(doc, parent);
  for (const auto& [type, info] :
       {std::pair("int", getPostalInfoInt()), std::pair("loc", getPostalInfoLoc())}) {
    if (info)
      details.append(ElementWriter(doc, info->toXML(doc, "postalInfo")).attribute("type", type));
  }
  details.entity("voice", getVoice()).entity("fax", getFax()).text("email", email_);
}

// Children are taken in document order, so a later voice, fax, email or disclose replaces an
// earlier one.
void EppContactDetails::detailsFromXML(const DOM_Node& parent, EmptyPostalInfo empty) {
  for (const auto& [name, child] : ElementReader(parent, EppContact::NAMES.prefix)) {
    if (name == "postalInfo") {
      const DOMString type = attributeOf(child, "type");
      // Another or a missing type fits neither slot, so the element is passed over instead of
      // landing in the localised one below.
      if (type != "int" && type != "loc") continue;
      const std::unique_ptr<EppContactData> info(EppContactData::fromXML(child));
      // Null gets through only under Clears: an empty int element then empties the int slot, while
      // IsIgnored keeps the earlier value.
      if (info || empty == EmptyPostalInfo::Clears)
        (type == "int" ? postalInfoInt_ : postalInfoLoc_).assign(info.get());
    }
    if (name == "voice") setVoice(*std::unique_ptr<EppE164>(EppE164::fromXML(child)));
    if (name == "fax") setFax(*std::unique_ptr<EppE164>(EppE164::fromXML(child)));
    if (name == "email") email_ = EppUtil::getText(child);
    if (name == "disclose")
      setDisclose(*std::unique_ptr<EppContactDisclose>(EppContactDisclose::fromXML(child)));
  }
}

}  // namespace epp

/*
 * Maps an XRI authority to XML and back. Writing has two forms chosen by the tag: "create" stops
 * early with a short set of fields, while another tag goes on to the lists and common fields.
 * Reading uses one path for both forms, looking up the fields by name.
 */
#include "epp/xri/authority/EppXriAuthority.hpp"

#include <memory>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

// These definitions give each constant one address in the program. The flag members point here, so
// the address has to stay the same for every user of the class.
const bool EppXriAuthority::trueValue;
const bool EppXriAuthority::falseValue;

DOM_Element EppXriAuthority::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter authority = objectElement(doc, tag, NAMES, authId_);
  authority.flag("isEscrow", isEscrow_)
      .flag("isContact", isContact_)
      .entity("escrowAgent", getEscrowAgent())
      .entity("contactAgent", getContactAgent());
  // The create form returns here, so neither the fields below nor toXMLCommon apply to it. A tag
  // such as "infData" falls through to the longer form.
  if (tag == "create")
    return authority.entity("socialData", getSocialData()).entity("authInfo", getAuthInfo());

  authority.text("roid", getRoid())
      .each("status", getStatus())
      .entity("socialData", getSocialData())
      .each("trustee", getTrustees())
      .each("ref", getRefs())
      .each("redirect", getRedirects())
      .each("equivID", getEquivIDs())
      .entity("canonicalEquivID", getCanonicalEquivID())
      .each("sep", getSeps())
      .each("iname", getInames())
      .each("inumber", getInumbers())
      .each("iservice", getIservices())
      .text("extension", extension_);
  toXMLCommon(doc, authority);
  return authority;
}

EppXriAuthority* EppXriAuthority::fromXML(const DOM_Node& node) {
  const ElementReader children(node, NAMES.prefix);
  // Held by a unique_ptr until the final release(), so an exception during reading frees the
  // half-filled authority.
  auto authority = std::make_unique<EppXriAuthority>(children.text("authId"));
  // The loop doesn't stop at a match, so the last of several equal flags wins: isEscrow true
  // followed by isEscrow false ends as &falseValue. A flag that doesn't occur stays null.
  for (const auto& [name, child] : children) {
    if (name == "isEscrow")
      authority->isEscrow_ = EppUtil::getTextAsBool(child) ? &trueValue : &falseValue;
    if (name == "isContact")
      authority->isContact_ = EppUtil::getTextAsBool(child) ? &trueValue : &falseValue;
  }
  authority->escrowAgent_ = children.entity<EppXriTrustee>("escrowAgent", Pick::LastUsable);
  authority->contactAgent_ = children.entity<EppXriTrustee>("contactAgent", Pick::LastUsable);
  authority->socialData_ = children.entity<EppXriSocialData>("socialData", Pick::LastUsable);
  children.entities("trustee", authority->trustees_);
  children.entities("ref", authority->refs_);
  children.entities("redirect", authority->redirects_);
  children.entities("equivID", authority->equivIDs_);
  authority->canonicalEquivID_ = children.entity<EppXriSynonym>("canonicalEquivID");
  // Unlike the other lists, which are plain members, the endpoint list sits behind an owning
  // holder, hence ensure() before it is filled.
  children.entities("sep", authority->seps_.ensure());
  children.texts("iname", authority->inames_);
  children.entities("inumber", authority->inumbers_);
  children.texts("iservice", authority->iservices_);
  authority->extension_ = children.text("extension");
  readCommonFields(*authority, children, Pick::LastUsable);
  return authority.release();
}

}  // namespace epp

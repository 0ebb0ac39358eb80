/*
 * Turns an update of an authority into XML and back. Writing builds an add, a rem and a chg block
 * from the stored fields, leaves out a block that has nothing to say, and puts the authorisation
 * for the update itself after them. Reading takes the blocks in document order and fills the same
 * fields through the public setters and list readers. The social data have a single slot that the
 * three blocks share, with an action telling which block it belongs to, so there the order of
 * calls decides what survives.
 */
#include "epp/xri/authority/EppCommandUpdateXriAuthority.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/command/detail/CommandForms.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"
#include "epp/xri/authority/EppXriAuthority.hpp"

namespace epp {
namespace {

constexpr const char* PREFIX = EppXriAuthority::NAMES.prefix;

// The block, or null when it is empty and so are the lists. An entry counts even where it is null
// and writes nothing.
template <class... Lists>
DOM_Element keptIfAny(const DOM_Element& block, const Lists*... lists) {
  // A null list counts as empty. If the only removal is one null ref, stringToXML writes nothing
  // and the block has no child, but the list has an entry, so the empty block is still returned.
  const bool any = !block.getFirstChild().isNull() || ((lists && !lists->empty()) || ...);
  return any ? block : DOM_Element();
}

}  // namespace

// The class gives the values; these definitions give each constant the one address that the flag
// fields store and the getters hand out.
const bool EppCommandUpdateXriAuthority::TRUEV;
const bool EppCommandUpdateXriAuthority::FALSEV;

void EppCommandUpdateXriAuthority::initStuff(const DOMString& authId, const DOMString& xid) {
  // The old fields go last, since the arguments may refer to them.
  Fields fresh;
  fresh.authId = authId;
  setClientTransactionId(xid);
  // Replacing the whole struct resets each field to the default it has there, so a field added to
  // Fields needs no line here, only a fitting default.
  fields_ = std::move(fresh);
}

// One slot serves both adding and changing, so new data replace whatever either had set. After
// setSocialDataAdded and then setNewSocialData, the action is Change and getSocialDataAdded
// returns null. For a removal the slot is null and the action alone carries the meaning.
void EppCommandUpdateXriAuthority::setSocialData(Action action, EppXriSocialData* data) {
  fields_.socialData.adopt(data);
  fields_.socialDataAction = action;
}

void EppCommandUpdateXriAuthority::setSocialDataRemoved(bool removed) {
  // Acts only when the state changes. Passing false while data are waiting to be added must not
  // lose them: the removed state is false already, so the slot is left alone.
  if (removed != getSocialDataRemoved())
    setSocialData(removed ? Action::Remove : Action::None, nullptr);
}

void EppCommandUpdateXriAuthority::setNewExtension(const DOMString& extension) {
  fields_.newExtension = extension;
  // A null text is a valid change, so the text cannot show whether one was asked for; chgToXML
  // goes by this flag alone.
  fields_.newExtensionSet = true;
}

DOM_Element EppCommandUpdateXriAuthority::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter update = objectElement(doc, tag, EppXriAuthority::NAMES, getAuthId());
  // For the first two blocks keptIfAny has already decided between the block and null, and it may
  // keep one without children. The chg block has no such exception and is dropped when empty.
  update.append(addToXML(doc)).append(remToXML(doc)).appendUnlessEmpty(chgToXML(doc));
  return toXMLCommon(doc, tag, update.entity("authInfo", getAuthInfo()));
}

DOM_Element EppCommandUpdateXriAuthority::addToXML(DOM_Document& doc) const {
  ElementWriter add(doc, "add");
  add.entity("socialData", getSocialDataAdded());
  // The list helpers take the block by value, but a DOM_Element is a handle, so their children end
  // up in this same block.
  trusteeToXML(doc, add, getTrusteeAdded());
  refToXML(doc, add, getRefAdded());
  redirectToXML(doc, add, getRedirectAdded());
  equivIDToXML(doc, add, getEquivIDAdded());
  add.entity("canonicalEquivID", getCanonicalEquivIDAdded());
  sepToXML(doc, add, getServiceEndpointAdded());
  statusToXML(doc, add, getStatusAdded());
  // The endpoint list holds pointers, so it may have null entries that leave no child. It may also
  // be null itself, after freeServiceEndpointAdded.
  return keptIfAny(add, getServiceEndpointAdded());
}

DOM_Element EppCommandUpdateXriAuthority::remToXML(DOM_Document& doc) const {
  ElementWriter rem(doc, "rem");
  // A removal carries no data, so an element without content stands for it.
  if (getSocialDataRemoved()) rem.child("socialData");
  trusteeToXML(doc, rem, getTrusteeRemoved());
  stringToXML(doc, rem, getRefRemoved(), "ref");
  stringToXML(doc, rem, getRedirectRemoved(), "redirect");
  stringToXML(doc, rem, getEquivIDRemoved(), "equivID");
  rem.entity("canonicalEquivID", getCanonicalEquivIDRemoved());
  // An endpoint is removed by its identifier, which sits one level deeper than the texts above: an
  // id element inside the sep element.
  stringToXML(doc, rem, getServiceEndpointRemoved(), "sep", "id");
  statusToXML(doc, rem, getStatusRemoved());
  return keptIfAny(rem, getRefRemoved(), getRedirectRemoved(), getEquivIDRemoved(),
                   getServiceEndpointRemoved());
}

DOM_Element EppCommandUpdateXriAuthority::chgToXML(DOM_Document& doc) const {
  ElementWriter chg(doc, "chg");
  chg.text("authId", getNewAuthId())
      .flag("isEscrow", getNewIsEscrow())
      .flag("isContact", getNewIsContact())
      .entity("escrowAgent", getNewEscrowAgent())
      .entity("contactAgent", getNewContactAgent())
      .entity("socialData", getNewSocialData())
      .entity("authInfo", getNewAuthInfo());
  // Tests the flag and not the text, so that a null text still yields an extension element.
  if (getNewExtensionSet()) chg.child("extension").content(getNewExtension());
  return chg;
}

EppCommandUpdateXriAuthority* EppCommandUpdateXriAuthority::fromXML(const DOM_Node& node) {
  auto [command, all, rest] =
      readUpdate<EppCommandUpdateXriAuthority>(node, EppXriAuthority::NAMES, Pick::LastUsable);
  if (!command) return nullptr;
  // In document order, since the last block that touches the social data wins.
  for (const auto& [name, block] : rest) {
    // If add and then rem both name the social data, the command ends with a removal; in the
    // reverse order it ends with the data to add.
    if (name == "add") command->addFromXML(block);
    if (name == "rem") command->remFromXML(block);
    if (name == "chg") command->addNewStuff(block);
  }
  // This is the authorisation beside the blocks, which permits the update. The one inside a chg
  // block is the new value, and addNewStuff stores it apart in newAuthInfo.
  command->fields_.authInfo = rest.entity<EppAuthInfo>("authInfo", Pick::LastUsable);
  return command.release();
}

void EppCommandUpdateXriAuthority::addFromXML(const DOM_Node& block) {
  socialDataFromXML(block, true);
  trusteeFromXML(block, getTrusteeAdded());
  refFromXML(block, getRefAdded());
  redirectFromXML(block, getRedirectAdded());
  equivIDFromXML(block, getEquivIDAdded());
  canonicalEquivIDFromXML(block, true);
  sepFromXML(block, getServiceEndpointAdded());
}

void EppCommandUpdateXriAuthority::remFromXML(const DOM_Node& block) {
  socialDataFromXML(block, false);
  trusteeFromXML(block, getTrusteeRemoved());
  stringFromXML(block, getRefRemoved(), "ref");
  stringFromXML(block, getRedirectRemoved(), "redirect");
  stringFromXML(block, getEquivIDRemoved(), "equivID");
  canonicalEquivIDFromXML(block, false);
  stringFromXML(block, getServiceEndpointRemoved(), "sep", "id");
}

void EppCommandUpdateXriAuthority::addNewStuff(const DOM_Node& chg) {
  const ElementReader changes(chg, PREFIX);
  // These values are set in document order, so the last of several elements with the same name
  // wins. The agents and the authorisation are looked up after the loop instead.
  for (const auto& [name, child] : changes) {
    if (name == "authId") setNewAuthId(EppUtil::getText(child));
    if (name == "isEscrow") setNewIsEscrow(EppUtil::getTextAsBool(child) ? &TRUEV : &FALSEV);
    if (name == "isContact") setNewIsContact(EppUtil::getTextAsBool(child) ? &TRUEV : &FALSEV);
    // The command owns the new object from here on. The call also sets the action to Change, which
    // undoes an addition or removal read from an earlier block.
    if (name == "socialData") setNewSocialData(EppXriSocialData::fromXML(child));
    if (name == "extension") setNewExtension(EppUtil::getText(child));
  }
  // The setter runs only if an agent was found, so a chg block without one keeps the agent that an
  // earlier block set. The next two lookups work the same way.
  if (const auto agent = changes.entity<EppXriTrustee>("escrowAgent", Pick::LastUsable))
    setNewEscrowAgent(*agent);
  if (const auto agent = changes.entity<EppXriTrustee>("contactAgent", Pick::LastUsable))
    setNewContactAgent(*agent);
  if (const auto authInfo = changes.entity<EppAuthInfo>("authInfo", Pick::LastUsable))
    setNewAuthInfo(*authInfo);
}

void EppCommandUpdateXriAuthority::socialDataFromXML(const DOM_Node& block, bool add) {
  const ElementReader children(block, PREFIX);
  if (!add) {
    // For a removal the presence of the element is enough, and its content is not read.
    if (children.has("socialData")) setSocialDataRemoved();
  } else if (auto data = children.entity<EppXriSocialData>("socialData", Pick::LastUsable)) {
    // The release hands the object to the command, which takes ownership; without it the local
    // owner would delete the object as well.
    setSocialDataAdded(data.release());
  }
}

void EppCommandUpdateXriAuthority::canonicalEquivIDFromXML(const DOM_Node& block, bool add) {
  // A block without the element leaves the field as it was. Adding and removing have separate
  // fields, so unlike the social data one does not undo the other.
  if (auto synonym = ElementReader(block, PREFIX).entity<EppXriSynonym>("canonicalEquivID")) {
    (add ? fields_.canonicalEquivIDAdded : fields_.canonicalEquivIDRemoved) = std::move(synonym);
  }
}

void EppCommandUpdateXriAuthority::trusteeToXML(DOM_Document& doc, DOM_Element block,
                                                const ValueVectorOf<EppXriTrustee>* list) {
  ElementWriter(doc, block).each("trustee", list);
}

void EppCommandUpdateXriAuthority::trusteeFromXML(const DOM_Node& block,
                                                  ValueVectorOf<EppXriTrustee>* list) {
  ElementReader(block, PREFIX).entities("trustee", *list);
}

void EppCommandUpdateXriAuthority::refToXML(DOM_Document& doc, DOM_Element block,
                                            const ValueVectorOf<EppXriRef>* list) {
  ElementWriter(doc, block).each("ref", list);
}

void EppCommandUpdateXriAuthority::refFromXML(const DOM_Node& block,
                                              ValueVectorOf<EppXriRef>* list) {
  ElementReader(block, PREFIX).entities("ref", *list);
}

void EppCommandUpdateXriAuthority::redirectToXML(DOM_Document& doc, DOM_Element block,
                                                 const ValueVectorOf<EppXriURI>* list) {
  ElementWriter(doc, block).each("redirect", list);
}

void EppCommandUpdateXriAuthority::redirectFromXML(const DOM_Node& block,
                                                   ValueVectorOf<EppXriURI>* list) {
  ElementReader(block, PREFIX).entities("redirect", *list);
}

void EppCommandUpdateXriAuthority::equivIDToXML(DOM_Document& doc, DOM_Element block,
                                                const ValueVectorOf<EppXriSynonym>* list) {
  ElementWriter(doc, block).each("equivID", list);
}

void EppCommandUpdateXriAuthority::equivIDFromXML(const DOM_Node& block,
                                                  ValueVectorOf<EppXriSynonym>* list) {
  ElementReader(block, PREFIX).entities("equivID", *list);
}

void EppCommandUpdateXriAuthority::sepToXML(DOM_Document& doc, DOM_Element block,
                                            const ValueVectorOf<EppXriServiceEndpoint*>* list) {
  ElementWriter(doc, block).each("sep", list);
}

void EppCommandUpdateXriAuthority::sepFromXML(const DOM_Node& block,
                                              ValueVectorOf<EppXriServiceEndpoint*>* list) {
  if (list) ElementReader(block, PREFIX).entities("sep", *list);
}

void EppCommandUpdateXriAuthority::stringToXML(DOM_Document doc, DOM_Element block,
                                               const ValueVectorOf<DOMString>* list,
                                               const DOMString& tag, const DOMString& childTag) {
  // The loop below dereferences the list, so null has to be caught first.
  if (!list) return;
  for (const DOMString& text : *list) {
    if (text.isNull()) continue;
    // Each text gets an element of its own. With the tag ref alone the text goes straight into it;
    // with sep and id it goes into an id element nested in the new sep.
    ElementWriter entry = ElementWriter(doc, block).child(tag);
    (childTag.isNull() ? entry : entry.child(childTag)).content(text);
  }
}

void EppCommandUpdateXriAuthority::stringFromXML(const DOM_Node& block,
                                                 ValueVectorOf<DOMString>* list,
                                                 const DOMString& tag, const DOMString& childTag) {
  for (const DOM_Node& entry : ElementReader(block, PREFIX).named(tag.utf8())) {
    // With a childTag the text is taken from the first child of that name, so a sep with two id
    // elements yields one entry, from the first.
    const DOM_Node holder =
        childTag.isNull() ? entry : ElementReader(entry, PREFIX).find(childTag.utf8(), Pick::First);
    // An entry that lacks the nested element is skipped. The test is on the element and not on its
    // text, so an element without text still adds an entry to the list.
    if (!holder.isNull()) list->addElement(EppUtil::getText(holder));
  }
}

}  // namespace epp

/*
 * Handles what the provisioned objects share: writing and reading their common fields, and
 * choosing an object's class from the prefix of its element. Reading goes child by child through
 * fromXMLCommon, so the fields may come in any order, while toXMLCommon writes them in a fixed
 * one.
 */
#include "epp/core/object/EppObject.hpp"

#include <memory>

#include "epp/core/EppUtil.hpp"
#include "epp/core/command/EppCommand.hpp"
#include "epp/core/command/EppCommandCreate.hpp"
#include "epp/core/detail/Dispatch.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

EppCommandCreate EppObject::create(EppObject* object, const DOMString& clTRID) {
  return EppCommand::create(object, clTRID);
}

void EppObject::freeCommon() {
  status_.reset();
  authInfo_.reset();
}

void EppObject::toXMLCommon(DOM_Document& doc, DOM_Element body) const {
  ElementWriter(doc, body)
      .text("clID", clID_)
      .text("crID", crID_)
      .date("crDate", crDate_)
      .text("upID", upID_)
      .date("upDate", upDate_)
      .date("exDate", exDate_)
      .date("trDate", trDate_)
      .entity("authInfo", getAuthInfo());
}

void EppObject::fromXMLCommon(const DOM_Node& child, const DOMString& name) {
  // The name decides which field is set. A repeated text or date overwrites the earlier one,
  // whereas each status is added to the list.
  const ElementName field(name.view());
  if (field == "roid") roid_ = EppUtil::getText(child);
  // The dereference relies on EppStatus::fromXML never returning null. The list stores its own
  // copy, so the temporary is freed here.
  if (field == "status") addStatus(*std::unique_ptr<EppStatus>(EppStatus::fromXML(child)));
  if (field == "clID") clID_ = EppUtil::getText(child);
  if (field == "crID") crID_ = EppUtil::getText(child);
  if (field == "crDate") crDate_ = EppUtil::getDate(child);
  if (field == "upID") upID_ = EppUtil::getText(child);
  if (field == "upDate") upDate_ = EppUtil::getDate(child);
  if (field == "exDate") exDate_ = EppUtil::getDate(child);
  if (field == "trDate") trDate_ = EppUtil::getDate(child);
  // Ownership stays with the unique_ptr, which deletes the parsed object once setAuthInfo has
  // returned.
  if (field == "authInfo")
    setAuthInfo(std::unique_ptr<EppAuthInfo>(EppAuthInfo::fromXML(child)).get());
}

EppObject* EppObject::fromXML(const DOM_Node& node) {
  const ElementName name(node.nameView());
  for (const ObjectKind& kind : objectKinds()) {
    // The first kind with a matching prefix decides; what follows the prefix is left to that
    // kind's reader.
    if (name.hasPrefix(kind.prefix)) return kind.readObject(node);
  }
  return nullptr;
}

}  // namespace epp

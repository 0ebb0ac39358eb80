#include "epp/xri/values/EppXriSocialData.hpp"

#include <memory>
#include <vector>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/xri/values/detail/XriValues.hpp"

namespace epp {
namespace {

// Reads a number into its slot. Returns whether it was empty, which leaves the slot unset.
bool readNumber(const DOM_Node& node, Owned<EppE164>& slot) {
  slot.adopt(EppE164::fromXML(node));
  if (slot->getNumber().empty() && slot->getExtension().empty()) slot.reset();
  return !slot;
}

}  // namespace

DOM_Element EppXriSocialData::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter data(doc, tag);
  data.entity("postalInfo", getPostalInfo());
  const auto cleared = [&](const char* name, bool flag) {
    if (flag) data.child(name);
    return flag;
  };
  if (!cleared("voice", voiceCleared_))
    data.entity("voice", getFirstVoice()).entity("voice", getSecondVoice());
  if (!cleared("fax", faxCleared_)) data.entity("fax", getFax());
  if (!cleared("pager", pagerCleared_)) data.entity("pager", getPager());
  if (!cleared("email", emailCleared_)) data.text("email", firstEmail_).text("email", secondEmail_);
  return data;
}

EppXriSocialData* EppXriSocialData::fromXML(const DOM_Node& node) {
  const ElementReader children(node, AUTHORITY_PREFIX);
  auto data = std::make_unique<EppXriSocialData>();
  data->postalInfo_ = children.entity<EppContactData>("postalInfo", Pick::LastUsable);
  data->readVoices(children);
  for (const DOM_Node& fax : children.named("fax")) data->faxCleared_ = readNumber(fax, data->fax_);
  for (const DOM_Node& pager : children.named("pager"))
    data->pagerCleared_ = readNumber(pager, data->pager_);
  data->readEmails(children);

  const bool anyTaken = data->postalInfo_ || children.has("voice") || children.has("fax") ||
                        children.has("pager") || children.has("email");
  return anyTaken ? data.release() : nullptr;
}

// An empty <voice> uses up one of the two places.
void EppXriSocialData::readVoices(const ElementReader& children) {
  const std::vector<DOM_Node> voices = children.named("voice");
  if (!voices.empty()) voiceCleared_ = readNumber(voices[0], firstVoice_);
  if (voices.size() > 1) voiceCleared_ = readNumber(voices[1], secondVoice_);
  if (voiceCleared_) firstVoice_.reset();
}

// An empty <email> doesn't.
void EppXriSocialData::readEmails(const ElementReader& children) {
  bool firstTaken = false;
  for (const DOM_Node& email : children.named("email")) {
    const DOMString address = EppUtil::getText(email);
    emailCleared_ = address.isNull();
    if (firstTaken && !emailCleared_) {
      secondEmail_ = address;
      return;
    }
    firstEmail_ = address;
    firstTaken = firstTaken || !emailCleared_;
  }
}

}  // namespace epp

/*
 * Judges whether a server's response reports success, and converts the response to an <epp>
 * document and back. Reading looks up the children of the first <response> by name, while writing
 * puts them in a fixed order: results, message queue, response data, extensions, transaction
 * identifier.
 */
#include "epp/core/response/EppResponse.hpp"

#include <memory>
#include <string>

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/extension/detail/Extensions.hpp"
#include "epp/core/response/EppError.hpp"

namespace epp {

bool EppResponse::success() const {
  const auto* results = getResults();
  // Any number of results but one gives null and so false. The lower bound below is needed as
  // well, since a code of 0 is no error to isError.
  const EppResult* result = results && results->size() == 1 ? results->elementAt(0) : nullptr;
  return result && result->getCode() >= EppError::CODE_NO_ERROR &&
         !EppError::isError(result->getCode());
}

DOM_Element EppResponse::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter response(doc, tag);
  response.each("result", getResults());
  // One set field is enough to write <msgQ>. A count of 0 alone writes nothing, but together with
  // an id it appears as count="0"; a negative count is left out.
  if (msgQCount_ > 0 || !msgQId_.isNull() || msgQDate_ != 0 || !msgQMessage_.isNull()) {
    ElementWriter msgQ = response.child("msgQ");
    if (msgQCount_ >= 0) msgQ.attribute("count", std::to_string(msgQCount_));
    msgQ.attribute("id", msgQId_).date("qDate", msgQDate_).text("msg", msgQMessage_);
  }
  response.entity("resData", getResponseData());
  // This appends to the response at once, so the call must stay between resData and trID to keep
  // their order.
  writeExtensions(doc, response, getExtensions());
  response.entity("trID", getTrID());
  return ElementWriter::envelope(doc).append(response);
}

EppResponse* EppResponse::fromXML(const DOM_Node& node) {
  const DOM_Node body = ElementReader(node).find("response", Pick::First);
  if (body.isNull()) return nullptr;

  const ElementReader children(body);
  auto response = std::make_unique<EppResponse>();
  children.entities("result", response->results_.ensure());
  // Repeated <msgQ> elements are merged: a later one replaces only the parts that it carries.
  for (const DOM_Node& msgQ : children.named("msgQ")) response->readMsgQ(msgQ);
  response->responseData_.adopt(
      children.entity<EppResponseData>("resData", Pick::FirstUsable).release());
  readExtensions(children, response->extensions_);
  response->trID_ = children.entity<EppTransactionId>("trID", Pick::FirstUsable);
  return response.release();
}

void EppResponse::readMsgQ(const DOM_Node& msgQ) {
  if (const DOMString id = attributeOf(msgQ, "id"); !id.empty()) msgQId_ = id;
  if (const DOMString count = attributeOf(msgQ, "count"); !count.empty())
    msgQCount_ = toClampedInt(count);
  for (const auto& [name, child] : ElementReader(msgQ)) {
    if (name == "qDate") msgQDate_ = EppUtil::getDate(child);
    if (name == "msg") msgQMessage_ = EppUtil::getText(child);
  }
}

}  // namespace epp

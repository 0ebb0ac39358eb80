// Puts bytes through the parser and the four envelope readers, and prints what was read.

#include <cstdint>
#include <epp/epp.hpp>
#include <memory>

namespace {

template <class Envelope>
void readAndPrint(const epp::DOM_Node& root) {
  const std::unique_ptr<Envelope> entity(Envelope::fromXML(root));
  if (entity) entity->toString().utf8();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  xercesc::XMLPlatformUtils::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  epp::EppParser parser(reinterpret_cast<const char*>(data), static_cast<int>(size));
  std::unique_ptr<epp::EppResult>(parser.getResult())->toString().utf8();
  epp::EppUtil::toString(*parser.getDocument());

  // Whatever was salvaged from a broken text is read too, so that few inputs are wasted.
  parser.resetErrors();
  const epp::DOM_Node root = parser.getRootNode();
  readAndPrint<epp::EppGreeting>(root);
  readAndPrint<epp::EppHello>(root);
  readAndPrint<epp::EppCommand>(root);
  readAndPrint<epp::EppResponse>(root);
  return 0;
}

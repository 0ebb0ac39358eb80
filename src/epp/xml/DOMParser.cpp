#include "epp/xml/DOMParser.hpp"

#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/BinFileInputStream.hpp>
#include <xercesc/validators/common/ContentSpecNode.hpp>

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "epp/xml/DOMString.hpp"

namespace epp {
namespace {

// What a document type may declare in all. Validation takes stack in proportion to a content model
// and time exponential in it, and copies every default attribute into every element.
struct DoctypeAllowance {
  std::ptrdiff_t modelTerms = 48;
  std::ptrdiff_t attributes = 16;
  std::ptrdiff_t defaultCharacters = 128;
};

// Counts the names and operators of a content model.
std::ptrdiff_t countTerms(const xercesc::ContentSpecNode* model) {
  std::ptrdiff_t count = 0;
  for (std::vector pending{model}; !pending.empty();) {
    const auto* term = pending.back();
    pending.pop_back();
    if (!term) continue;
    ++count;
    pending.insert(pending.end(), {term->getFirst(), term->getSecond()});
  }
  return count;
}

// The scanner's memory. Xerces-C leaks what it has of a declaration that breaks off, so the blocks
// are kept in a ring, and those still in it are freed with this object.
class ScannerMemory : public xercesc::MemoryManager {
 public:
  ~ScannerMemory() override {
    while (ring_.next != &ring_) ScannerMemory::deallocate(ring_.next + 1);
  }

  void* allocate(XMLSize_t size) override {
    Link* link = new (general()->allocate(sizeof(Link) + size)) Link{&ring_, ring_.next};
    link->previous->next = link->next->previous = link;
    return link + 1;
  }

  void deallocate(void* block) override {
    if (!block) return;
    Link* link = static_cast<Link*>(block) - 1;
    link->previous->next = link->next;
    link->next->previous = link->previous;
    general()->deallocate(link);
  }

  xercesc::MemoryManager* getExceptionMemoryManager() override { return general(); }

  static xercesc::MemoryManager* general() { return xercesc::XMLPlatformUtils::fgMemoryManager; }

 private:
  struct Link {
    Link* previous;
    Link* next;
  };

  Link ring_{&ring_, &ring_};
};

// A base class of the parser, so that the memory is there before the parser and after it.
struct WithScannerMemory {
  ScannerMemory memory;
};

// Opens its path byte for byte, where the base class would convert it through the locale.
class FileSource : public xercesc::LocalFileInputSource {
 public:
  explicit FileSource(const std::string& path)
      : LocalFileInputSource(DOMString(path).view().data()), path_(path) {}

  xercesc::BinInputStream* makeStream() const override {
    auto stream = std::make_unique<xercesc::BinFileInputStream>(path_.c_str());
    return stream->getIsOpen() ? stream.release() : nullptr;
  }

 private:
  std::string path_;
};

}  // namespace

class DOMParser::Guarded : private WithScannerMemory, public xercesc::XercesDOMParser {
 public:
  Guarded() : XercesDOMParser(nullptr, &memory) {
    // Documents and exceptions may outlive the parser, so from here on only the scanner uses
    // `memory`.
    fMemoryManager = ScannerMemory::general();
    setLoadExternalDTD(false);
    setDisableDefaultEntityResolution(true);
  }

  DOM_Document read(const xercesc::InputSource& source) {
    messages_ = 0;
    inDoctype_ = false;
    allowance_ = {};
    stopped_ = false;
    try {
      parse(source);
    } catch (xercesc::XMLErrs::Codes) {
      // The scanner catches these itself, except while it reports another failure.
    }
    const DOM_Document document(adoptDocument());
    return stopped_ ? DOM_Document() : document;
  }

 private:
  void error(unsigned int code, const XMLCh* domain, ErrTypes type, const XMLCh* text,
             const XMLCh* systemId, const XMLCh* publicId, XMLFileLoc line,
             XMLFileLoc column) override {
    XercesDOMParser::error(code, domain, type, text, systemId, publicId, line, column);
    if (++messages_ >= MAX_MESSAGES) stop();
    // A broken declaration can take effect without passing through the checks below.
    if (inDoctype_ && type == ErrType_Fatal) stop();
  }

  // A broken start tag opens no element, yet its end tag is reported. Enough of those would climb
  // out of the document and dereference null.
  void endElement(const xercesc::XMLElementDecl& element, unsigned int uri, bool isRoot,
                  const XMLCh* prefix) override {
    if (fCurrentParent->getNodeType() == xercesc::DOMNode::ELEMENT_NODE) {
      XercesDOMParser::endElement(element, uri, isRoot, prefix);
    }
  }

  void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* publicId,
                   const XMLCh* systemId, bool hasInternalSubset, bool hasExternalSubset) override {
    if (hasExternalSubset) refuse(u"an external DTD is not allowed");
    XercesDOMParser::doctypeDecl(root, publicId, systemId, hasInternalSubset, hasExternalSubset);
  }

  void startIntSubset() override {
    inDoctype_ = true;
    XercesDOMParser::startIntSubset();
  }

  void endIntSubset() override {
    inDoctype_ = false;
    XercesDOMParser::endIntSubset();
  }

  void elementDecl(const xercesc::DTDElementDecl& element, bool ignored) override {
    spend(allowance_.modelTerms, countTerms(element.getContentSpec()));
    XercesDOMParser::elementDecl(element, ignored);
  }

  void attDef(const xercesc::DTDElementDecl& element, const xercesc::DTDAttDef& attribute,
              bool ignored) override {
    spend(allowance_.attributes, 1);
    spend(allowance_.defaultCharacters,
          std::ssize(DOMString::fromUtf16(attribute.getValue()).view()));
    XercesDOMParser::attDef(element, attribute, ignored);
  }

  void entityDecl(const xercesc::DTDEntityDecl&, bool, bool) override {
    refuse(u"entity declarations are not allowed");
  }

  void spend(std::ptrdiff_t& left, std::ptrdiff_t amount) {
    left -= amount;
    if (left < 0) refuse(u"the document type declares too much");
  }

  [[noreturn]] void refuse(const XMLCh* reason) {
    const xercesc::Locator& at = *getScanner()->getLocator();
    error(0, xercesc::XMLUni::fgXMLErrDomain, ErrType_Fatal, reason, at.getSystemId(),
          at.getPublicId(), at.getLineNumber(), at.getColumnNumber());
    stop();
  }

  // Ends the parse with the type that the scanner itself throws for that, and cleans up after.
  [[noreturn]] void stop() {
    stopped_ = true;
    throw xercesc::XMLErrs::NoError;
  }

  int messages_ = 0;
  bool stopped_ = false;
  bool inDoctype_ = false;
  DoctypeAllowance allowance_;
};

DOMParser::DOMParser() : parser_(std::make_unique<Guarded>()) {}

DOMParser::~DOMParser() = default;

void DOMParser::setErrorHandler(ErrorHandler* handler) { parser_->setErrorHandler(handler); }

void DOMParser::setExitOnFirstFatalError(bool exit) { parser_->setExitOnFirstFatalError(exit); }

void DOMParser::setValidationScheme(ValSchemes scheme) {
  parser_->setValidationScheme(scheme == Val_Auto     ? Guarded::Val_Auto
                               : scheme == Val_Always ? Guarded::Val_Always
                                                      : Guarded::Val_Never);
}

void DOMParser::setDoNamespaces(bool process) { parser_->setDoNamespaces(process); }

void DOMParser::setDoSchema(bool process) { parser_->setDoSchema(process); }

void DOMParser::reset() {
  document_ = DOM_Document();
  parser_->resetDocumentPool();
}

void DOMParser::parse(const xercesc::InputSource& source) {
  reset();
  document_ = parser_->read(source);
}

void DOMParser::parse(const char* path) { parse(FileSource(path ? path : "")); }

}  // namespace epp

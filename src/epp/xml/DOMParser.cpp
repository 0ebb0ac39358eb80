#include "epp/xml/DOMParser.hpp"

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/XMLRecognizer.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/BinFileInputStream.hpp>
#include <xercesc/validators/common/ContentSpecNode.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
  std::ptrdiff_t defaultsFilledIn = 10'000;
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
class WithScannerMemory {
 protected:
  ~WithScannerMemory() = default;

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

using Bytes = std::span<const XMLByte>;

// Another source, read in small blocks that are shown to a watcher on their way.
class WatchedSource : public xercesc::InputSource {
 public:
  using Watcher = std::function<void(Bytes)>;

  WatchedSource(const InputSource& source, Watcher watcher)
      : source_(source), watcher_(std::move(watcher)) {}

  const XMLCh* getEncoding() const override { return source_.getEncoding(); }
  const XMLCh* getPublicId() const override { return source_.getPublicId(); }
  const XMLCh* getSystemId() const override { return source_.getSystemId(); }
  bool getIssueFatalErrorIfNotFound() const override {
    return source_.getIssueFatalErrorIfNotFound();
  }

  xercesc::BinInputStream* makeStream() const override {
    std::unique_ptr<xercesc::BinInputStream> stream(source_.makeStream());
    return stream ? new Stream(std::move(stream), watcher_) : nullptr;
  }

 private:
  static constexpr XMLSize_t BLOCK_SIZE = 8192;

  class Stream : public xercesc::BinInputStream {
   public:
    Stream(std::unique_ptr<BinInputStream> stream, Watcher watcher)
        : stream_(std::move(stream)), watcher_(std::move(watcher)) {}

    XMLFilePos curPos() const override { return stream_->curPos(); }
    const XMLCh* getContentType() const override { return stream_->getContentType(); }
    const XMLCh* getEncoding() const override { return stream_->getEncoding(); }

    XMLSize_t readBytes(XMLByte* buffer, XMLSize_t room) override {
      const XMLSize_t size = stream_->readBytes(buffer, std::min(room, BLOCK_SIZE));
      watcher_({buffer, size});
      return size;
    }

   private:
    std::unique_ptr<BinInputStream> stream_;
    Watcher watcher_;
  };

  const InputSource& source_;
  Watcher watcher_;
};

}  // namespace

// One parse. Xerces-C's parser is not used again, since it would remember the last XML version.
class DOMParser::Guarded : private WithScannerMemory, public xercesc::XercesDOMParser {
 public:
  explicit Guarded(const Settings& settings) : XercesDOMParser(nullptr, &memory) {
    // Documents and exceptions may outlive the parser, so the scanner alone goes on using `memory`.
    fMemoryManager = ScannerMemory::general();
    setLoadExternalDTD(false);
    setDisableDefaultEntityResolution(true);
    setCalculateSrcOfs(true);

    setErrorHandler(settings.handler);
    setExitOnFirstFatalError(settings.exitOnFirstFatalError);
    setValidationScheme(settings.validation == DOMParser::Val_Auto     ? Val_Auto
                        : settings.validation == DOMParser::Val_Always ? Val_Always
                                                                       : Val_Never);
    setDoNamespaces(settings.namespaces);
    setDoSchema(settings.schema);
  }

  DOM_Document read(const xercesc::InputSource& source) {
    try {
      parse(WatchedSource(source, [this](Bytes block) { watch(block); }));
    } catch (xercesc::XMLErrs::Codes) {
      // The scanner catches these itself, except while it reports another failure.
    }
    const DOM_Document document(adoptDocument());
    return stopped_ ? DOM_Document() : document;
  }

 private:
  // Sees each block of the text before the scanner does.
  void watch(Bytes block) {
    hasByteBeyondUtf8_ |= std::ranges::any_of(block, [](XMLByte byte) { return byte >= 0xF5; });

    // One declaration can be long enough to stall the scanner before it is reported. A block that
    // was read within the document type, and is used up, belongs to it whole.
    if (inDoctype_) {
      checkDoctypeSize(readInDoctype_);
      readInDoctype_ += block.size();
    }
  }

  void error(unsigned int code, const XMLCh* domain, ErrTypes type, const XMLCh* text,
             const XMLCh* systemId, const XMLCh* publicId, XMLFileLoc line,
             XMLFileLoc column) override {
    XercesDOMParser::error(code, domain, type, text, systemId, publicId, line, column);
    if (++messages_ >= MAX_MESSAGES) stop();
    // A broken declaration can take effect without passing through the checks below.
    if (inDoctype_ && type == ErrType_Fatal) stop();
  }

  // Xerces-C drops a four-byte sequence that begins with F5, F6 or F7 without a word. UTF-8 has no
  // use for those bytes, nor for any above them.
  void endDocument() override {
    const XMLCh* encoding = getScanner()->getReaderMgr()->getCurrentEncodingStr();
    if (hasByteBeyondUtf8_ &&
        xercesc::XMLRecognizer::encodingForName(encoding) == xercesc::XMLRecognizer::UTF_8) {
      refuse(u"the text is not valid UTF-8");
    }
    XercesDOMParser::endDocument();
  }

  void startElement(const xercesc::XMLElementDecl& element, unsigned int uri, const XMLCh* prefix,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t count,
                    bool isEmpty, bool isRoot) override {
    if (++depth_ > MAX_DEPTH) refuse(u"the elements are nested too deep");
    // The scanner numbers the names from 1 as it meets them.
    if (element.getId() > MAX_NAMES) refuse(u"there are too many different element names");
    for (XMLSize_t i = 0; i < count; ++i) admit(*attributes.elementAt(i));
    XercesDOMParser::startElement(element, uri, prefix, attributes, count, isEmpty, isRoot);
  }

  // A broken start tag opens no element, yet its end tag is reported. Enough of those would climb
  // out of the document and dereference null.
  void endElement(const xercesc::XMLElementDecl& element, unsigned int uri, bool isRoot,
                  const XMLCh* prefix) override {
    if (depth_ == 0) return;
    --depth_;
    XercesDOMParser::endElement(element, uri, isRoot, prefix);
  }

  void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* publicId,
                   const XMLCh* systemId, bool hasInternalSubset, bool hasExternalSubset) override {
    if (hasExternalSubset) refuse(u"an external DTD is not allowed");
    XercesDOMParser::doctypeDecl(root, publicId, systemId, hasInternalSubset, hasExternalSubset);
  }

  void startIntSubset() override {
    inDoctype_ = true;
    doctypeStart_ = getSrcOffset();
    XercesDOMParser::startIntSubset();
  }

  void endIntSubset() override {
    checkDoctypeSize(getSrcOffset() - doctypeStart_ - 1);  // Less the closing bracket.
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

  void admit(const xercesc::XMLAttr& attribute) {
    if (!attribute.getSpecified()) spend(allowance_.defaultsFilledIn, 1);
    const std::u16string_view name = attribute.getQName();
    if (!attributeNames_.contains(name)) attributeNames_.emplace(name);
    if (attributeNames_.size() > MAX_NAMES) refuse(u"there are too many different attribute names");
  }

  void checkDoctypeSize(XMLFilePos bytes) {
    if (bytes > MAX_DOCTYPE_BYTES) refuse(u"the document type is too large");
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
  int depth_ = 0;
  std::set<std::u16string, std::less<>> attributeNames_;
  bool stopped_ = false;
  bool hasByteBeyondUtf8_ = false;
  bool inDoctype_ = false;
  XMLFilePos doctypeStart_ = 0;
  XMLFilePos readInDoctype_ = 0;
  DoctypeAllowance allowance_;
};

void DOMParser::parse(const xercesc::InputSource& source) {
  reset();
  document_ = Guarded(settings_).read(source);
}

void DOMParser::parse(const char* path) { parse(FileSource(path ? path : "")); }

}  // namespace epp

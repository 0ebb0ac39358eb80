#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "epp/epp.hpp"

// Documents in tests are written in short: without namespace declarations, and with a child left
// bare where it has its parent's prefix. What the library prints must spell every prefix out.
namespace epp::test {

template <class T>
std::unique_ptr<T> own(T* pointer) {
  return std::unique_ptr<T>(pointer);
}

/// Hands the root element of `xml` to the reader of T.
template <class T>
std::unique_ptr<T> read(const DOMString& xml) {
  const EppParser parser(xml);
  EXPECT_FALSE(parser.hasError()) << xml;
  return own(T::fromXML(parser.getDocument()->getDocumentElement()));
}

/// Compares as XML: attribute order, indentation and namespace declarations aside.
void expectXml(const EppEntity& entity, const std::string& expected);

/// A whole command around `content`. An object's element such as <host:info> gets its operation
/// element too, for a transfer with op="query".
std::string command(const std::string& content);

/// A whole response of code 1000 with `content` after the result.
std::string response(const std::string& content);

/// The same with `payload` in <resData>.
std::string reply(const std::string& payload);

/// XML that is read as an entity of this type and written back the same. The type of a create
/// command or an info payload is that of its object.
struct Kept {
  int type;
  std::string xml;
};

/// XML that is written back differently.
struct Rewritten {
  std::string input;
  std::string output;
};

/// The output of an input that reads as null.
inline constexpr const char* NOTHING = "";

// Each of these puts its XML into a whole message, which goes through the envelope's reader.
void expectCommandsKept(const std::vector<Kept>& cases);
void expectCommandsRewritten(const std::vector<Rewritten>& cases);
void expectPayloadsKept(const std::vector<Kept>& cases);
void expectPayloadsRewritten(const std::vector<Rewritten>& cases);

/// The same for the reader of T itself.
template <class T>
void expectRewritten(const std::vector<Rewritten>& cases) {
  for (const auto& [input, output] : cases) {
    SCOPED_TRACE(input);
    const auto entity = read<T>(input);
    ASSERT_EQ(entity == nullptr, output == NOTHING);
    if (entity) expectXml(*entity, output);
  }
}

}  // namespace epp::test

/*
 * Compares XML by flattening it to text, one line an element, and sends messages through the
 * library's reader and printer. The helpers wrap a fragment into a whole message with command() or
 * reply() and have the envelope's reader take it in. What was read ends in expectXml(), where the
 * printed side is outlined as it stands and the expected side first gets its missing prefixes.
 */
#include "support/XmlMatcher.hpp"

#include <map>

namespace epp::test {
namespace {

enum class Form { Short, Printed };

// One line an element, so that a failure shows as a readable difference.
std::string outline(const DOM_Node& element, Form form, std::string prefix = "",
                    const std::string& indent = "") {
  std::string name = element.getNodeName().utf8();
  // A bare element takes the prefix of its nearest prefixed ancestor: under <host:info>, a short
  // <name> becomes host:name. In the printed form it stays bare, so a prefix that was left out
  // shows as a difference.
  if (const auto colon = name.find(':'); colon != name.npos) {
    prefix = name.substr(0, colon + 1);
  } else if (form == Form::Short) {
    name = prefix + name;
  }

  // Sorted by name, so the order of attributes does not count.
  std::map<std::string, std::string> attributes;
  for (std::size_t i = 0; i < element.getAttributes().getLength(); ++i) {
    const DOM_Node attribute = element.getAttributes().item(i);
    attributes[attribute.getNodeName().utf8()] = attribute.getNodeValue().utf8();
  }
  std::string line = indent + name;
  for (const auto& [key, value] : attributes) {
    if (!key.starts_with("xmlns") && !key.starts_with("xsi:"))
      line += " " + key + "=[" + value + "]";
  }

  std::string text;
  std::string children;
  for (const DOM_Node child : element.getChildNodes()) {
    if (child.getNodeType() == DOM_Node::ELEMENT_NODE) {
      children += outline(child, form, prefix, indent + "  ");
    } else {
      text += child.getNodeValue().utf8();
    }
  }
  // Blank text beside child elements is indentation and goes; in an element without children it is
  // content and stays.
  if (!children.empty() && text.find_first_not_of(" \n") == text.npos) text.clear();
  return line + " [" + text + "]\n" + children;
}

// Throws unless `xml` is well-formed. A printed message must also declare every prefix in it.
std::string outline(const std::string& xml, Form form) {
  DOMParser parser;
  parser.setDoNamespaces(form == Form::Printed && xml.find("<epp ") != xml.npos);
  parser.parse(MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "test"));
  return outline(parser.getDocument().getDocumentElement(), form);
}

int typeOf(const EppCommand& command) {
  const auto* create = dynamic_cast<const EppCommandCreate*>(&command);
  return create ? create->getObject()->getEntityType() : command.getEntityType();
}

// Gives -1 for a response without data.
int typeOf(const EppResponse& response) {
  const EppResponseData* data = response.getResponseData();
  const auto* info = dynamic_cast<const EppResponseDataInfo*>(data);
  return info ? info->getObject()->getEntityType() : data ? data->getEntityType() : -1;
}

// Reads the short form, then what was printed from it, so both spellings of each name are read.
template <class Envelope>
void expectKept(int type, const std::string& message) {
  SCOPED_TRACE(message);
  DOMString text = message;
  for (int round = 0; round < 2; ++round) {
    const auto entity = read<Envelope>(text);
    // A failure here ends this case only; the caller's loop goes on with the next one.
    ASSERT_TRUE(entity);
    EXPECT_EQ(typeOf(*entity), type);
    expectXml(*entity, message);
    text = entity->toString();
  }
}

}  // namespace

void expectXml(const EppEntity& entity, const std::string& expected) {
  EXPECT_EQ(outline(entity.toString().utf8(), Form::Printed), outline(expected, Form::Short));
}

std::string command(const std::string& content) {
  // For "<host:info>" the name is host:info and the operation info. The second call then sees
  // "<info>", finds no colon and adds the envelope, which ends the recursion.
  const std::string name = content.substr(1, content.find_first_of(" />") - 1);
  const auto colon = name.find(':');
  if (colon == name.npos) return "<epp><command>" + content + "</command></epp>";
  const std::string operation = name.substr(colon + 1);
  const std::string op = operation == "transfer" ? " op='query'" : "";
  return command("<" + operation + op + ">" + content + "</" + operation + ">");
}

std::string response(const std::string& content) {
  return "<epp><response><result code='1000'/>" + content + "</response></epp>";
}

std::string reply(const std::string& payload) {
  // NOTHING leaves <resData> out altogether.
  return response(payload == NOTHING ? "" : "<resData>" + payload + "</resData>");
}

void expectCommandsKept(const std::vector<Kept>& cases) {
  for (const auto& [type, xml] : cases) expectKept<EppCommand>(type, command(xml));
}

void expectPayloadsKept(const std::vector<Kept>& cases) {
  for (const auto& [type, xml] : cases) expectKept<EppResponse>(type, reply(xml));
}

void expectCommandsRewritten(const std::vector<Rewritten>& cases) {
  for (const auto& [input, output] : cases) {
    // NOTHING is passed on bare, because expectRewritten() takes it as the sign that the reader
    // must return null.
    expectRewritten<EppCommand>({{command(input), output == NOTHING ? output : command(output)}});
  }
}

void expectPayloadsRewritten(const std::vector<Rewritten>& cases) {
  // Here NOTHING does go through reply(): a payload that reads as null still leaves a response
  // around it.
  for (const auto& [input, output] : cases)
    expectRewritten<EppResponse>({{reply(input), reply(output)}});
}

}  // namespace epp::test

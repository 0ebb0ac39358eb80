/*
 * Converts a set of disclosure items to and from XML. One table ties each tag to an element name
 * and a type; the writer walks it to emit the listed items, and the reader walks it for each child
 * to find the tag to set. Both go through the range-checked get and set.
 */
#include "epp/mappings/contact/EppContactDisclose.hpp"

#include <cstddef>
#include <memory>

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/mappings/contact/EppContact.hpp"

namespace epp {
namespace {

struct Item {
  int tag;
  const char* name;
  // Null for an item that has no int and loc forms.
  const char* type;
};

// Elements are written in this order. The tags must run from 1 without gaps, and items_ must have
// as many places as this table has rows, because isTag takes its upper bound from here.
constexpr Item ITEMS[] = {
    {EppContactDisclose::TAG_NAME_INT, "name", "int"},
    {EppContactDisclose::TAG_NAME_LOC, "name", "loc"},
    {EppContactDisclose::TAG_ORG_INT, "org", "int"},
    {EppContactDisclose::TAG_ORG_LOC, "org", "loc"},
    {EppContactDisclose::TAG_ADDR_INT, "addr", "int"},
    {EppContactDisclose::TAG_ADDR_LOC, "addr", "loc"},
    {EppContactDisclose::TAG_VOICE, "voice", nullptr},
    {EppContactDisclose::TAG_FAX, "fax", nullptr},
    {EppContactDisclose::TAG_EMAIL, "email", nullptr},
};

bool isTag(int tag) { return tag >= 1 && tag <= std::ssize(ITEMS); }

}  // namespace

// Tags start at 1 and places at 0: TAG_VOICE, 7, is items_[6], while 0 and 10 fail isTag and read
// as false.
bool EppContactDisclose::get(int tag) const {
  return isTag(tag) && items_[static_cast<std::size_t>(tag - 1)];
}

void EppContactDisclose::set(int tag, bool value) {
  if (isTag(tag)) items_[static_cast<std::size_t>(tag - 1)] = value;
}

DOM_Element EppContactDisclose::toXML(DOM_Document& doc, const DOMString& tag) const {
  ElementWriter disclose(doc, tag);
  disclose.attribute("flag", flag_ ? "1" : "0");
  for (const Item& item : ITEMS) {
    if (get(item.tag)) disclose.child(item.name).attribute("type", item.type);
  }
  return disclose;
}

EppContactDisclose* EppContactDisclose::fromXML(const DOM_Node& node) {
  auto disclose = std::make_unique<EppContactDisclose>();
  disclose->flag_ = attributeHolds(node, "flag");
  for (const auto& [name, child] : ElementReader(node, EppContact::NAMES.prefix)) {
    for (const Item& item : ITEMS) {
      // The type counts only where the row has one: org with type loc sets tag 4, org with an
      // unknown type sets nothing, and voice matches by name alone.
      if (name == item.name && (!item.type || attributeOf(child, "type") == item.type))
        disclose->set(item.tag, true);
    }
  }
  return disclose.release();
}

}  // namespace epp

/*
 * Joins a key and a value that are moved in on construction and read through const references.
 */
#pragma once

#include <utility>

namespace epp {

template <class Key, class Value>
class KeyValuePair {
 public:
  KeyValuePair(Key key, Value value) : key_(std::move(key)), value_(std::move(value)) {}

  const Key& getKey() const { return key_; }
  const Value& getValue() const { return value_; }

 private:
  Key key_;
  Value value_;
};

}  // namespace epp

#pragma once

#include <xercesc/util/ArrayIndexOutOfBoundsException.hpp>

#include <cstddef>
#include <utility>
#include <vector>

namespace epp {

using xercesc::ArrayIndexOutOfBoundsException;

/// The growable list behind every repeated field. It holds copies of its elements.
template <class T>
class ValueVectorOf {
 public:
  ValueVectorOf() = default;

  /// An empty list with room for `capacity` elements.
  explicit ValueVectorOf(std::size_t capacity) { elements_.reserve(capacity); }

  std::size_t size() const { return elements_.size(); }
  bool empty() const { return elements_.empty(); }

  /// Throws ArrayIndexOutOfBoundsException past the end.
  const T& elementAt(std::size_t index) const { return elements_[checked(index)]; }
  T& elementAt(std::size_t index) { return elements_[checked(index)]; }

  void addElement(T element) { elements_.push_back(std::move(element)); }
  void ensureExtraCapacity(std::size_t count) { elements_.reserve(size() + count); }
  void removeAllElements() { elements_.clear(); }

  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }
  auto begin() { return elements_.begin(); }
  auto end() { return elements_.end(); }

 private:
  std::size_t checked(std::size_t index) const {
    if (index >= size()) {
      throw ArrayIndexOutOfBoundsException(__FILE__, __LINE__,
                                           xercesc::XMLExcepts::Vector_BadIndex);
    }
    return index;
  }

  std::vector<T> elements_;
};

}  // namespace epp

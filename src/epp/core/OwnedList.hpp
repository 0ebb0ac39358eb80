#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// A list of pointers that deletes its entries. It is absent until something creates it, and it
/// can be copied, deeply, unless its entries are of an abstract class.
template <class T>
class OwnedList {
 public:
  OwnedList() = default;
  explicit OwnedList(std::in_place_t) { list_.emplace(); }

  OwnedList(const OwnedList& other) requires(!std::is_abstract_v<T>) : OwnedList() {
    if (!other.list_) return;
    list_.emplace();
    for (const T* entry : *other.list_) add(entry ? std::make_unique<T>(*entry) : nullptr);
  }

  OwnedList(OwnedList&& other) noexcept { list_.swap(other.list_); }

  OwnedList& operator=(OwnedList other) noexcept {
    list_.swap(other.list_);
    return *this;
  }

  ~OwnedList() { reset(); }

  /// Null while the list is absent.
  const ValueVectorOf<T*>* get() const { return list_ ? &*list_ : nullptr; }
  ValueVectorOf<T*>* get() { return list_ ? &*list_ : nullptr; }

  /// The list, created first when it is absent.
  ValueVectorOf<T*>& ensure() { return list_ ? *list_ : list_.emplace(); }

  void add(std::unique_ptr<T> entry) {
    ensure().addElement(entry.get());
    static_cast<void>(entry.release());
  }

  /// Takes ownership of `entry`, which may be null.
  void adopt(T* entry) { add(std::unique_ptr<T>(entry)); }

  /// Deletes the entries and leaves the list absent.
  void reset() {
    if (!list_) return;
    for (T* entry : *list_) std::default_delete<T>()(entry);
    list_.reset();
  }

 private:
  std::optional<ValueVectorOf<T*>> list_;
};

}  // namespace epp

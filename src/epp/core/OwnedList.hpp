#pragma once

#include <algorithm>
#include <functional>
#include <memory>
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

  /// Present and empty.
  explicit OwnedList(std::in_place_t) { ensure(); }

  OwnedList(const OwnedList& other) requires(!std::is_abstract_v<T>) {
    if (!other.list_) return;
    ensure();
    for (const T* entry : *other.get()) adopt(entry ? new T(*entry) : nullptr);
  }

  OwnedList(OwnedList&&) noexcept = default;

  OwnedList& operator=(OwnedList other) noexcept {
    list_.swap(other.list_);
    return *this;
  }

  /// Null while the list is absent.
  const ValueVectorOf<T*>* get() const { return list_ ? &list_->pointers : nullptr; }
  ValueVectorOf<T*>* get() { return list_ ? &list_->pointers : nullptr; }

  /// The list, created first when it is absent.
  ValueVectorOf<T*>& ensure() {
    if (!list_) list_ = std::make_unique<Entries>();
    return list_->pointers;
  }

  /// Appends `entry`, which may be null, and takes ownership of it.
  void adopt(T* entry) {
    std::unique_ptr<T> untilListed(entry);
    ensure().addElement(entry);
    static_cast<void>(untilListed.release());
  }

  /// Deletes the entries and leaves the list absent.
  void reset() { list_.reset(); }

 private:
  struct Entries {
    // An entry that was added twice is deleted once.
    ~Entries() {
      std::sort(pointers.begin(), pointers.end(), std::less<>());
      std::for_each(pointers.begin(), std::unique(pointers.begin(), pointers.end()),
                    std::default_delete<T>());
    }

    ValueVectorOf<T*> pointers;
  };

  std::unique_ptr<Entries> list_;
};

}  // namespace epp

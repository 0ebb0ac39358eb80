#pragma once

#include <memory>

namespace epp {

/// The payload of a wrapper: borrowed when a caller supplied it, owned when a reader built it.
template <class T>
class MaybeOwned {
 public:
  explicit MaybeOwned(T* borrowed = nullptr) : borrowed_(borrowed) {}

  const T* get() const { return owned_ ? owned_.get() : borrowed_; }
  T* get() { return owned_ ? owned_.get() : borrowed_; }

  /// Handing in the value already held changes nothing, not even who owns it.
  void borrow(T* value) {
    if (value == get()) return;
    owned_.reset();
    borrowed_ = value;
  }

  void adopt(T* value) {
    owned_.reset(value);
    borrowed_ = nullptr;
  }

 private:
  std::unique_ptr<T> owned_;
  T* borrowed_;
};

}  // namespace epp

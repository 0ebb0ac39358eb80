#pragma once

#include <memory>
#include <utility>

namespace epp {

/// An optional part of an entity, copied deeply with it.
template <class T>
class Owned {
 public:
  Owned() = default;
  explicit Owned(T value) : value_(std::make_unique<T>(std::move(value))) {}
  Owned(std::unique_ptr<T> value) : value_(std::move(value)) {}
  Owned(const Owned& other) : value_(other ? std::make_unique<T>(*other) : nullptr) {}
  Owned(Owned&&) noexcept = default;
  Owned& operator=(const Owned& other) { return *this = Owned(other); }
  Owned& operator=(Owned&&) noexcept = default;

  explicit operator bool() const { return value_ != nullptr; }
  const T* get() const { return value_.get(); }
  T* get() { return value_.get(); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return get(); }

  /// The value, created first when there is none.
  T& ensure() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }

  /// Stores a copy, in the value already held if there is one.
  void assign(const T& value) {
    if (&value != get()) ensure() = value;
  }

  /// The same; null clears.
  void assign(const T* value) { value ? assign(*value) : reset(); }

  /// Takes ownership of `value`, which may be null or the value already held.
  void adopt(T* value) {
    if (value != get()) value_.reset(value);
  }

  void reset() { value_.reset(); }

 private:
  std::unique_ptr<T> value_;
};

}  // namespace epp

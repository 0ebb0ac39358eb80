#pragma once

#include <optional>
#include <string>

namespace epp {

/// The two texts in which a session or a channel tells what happened last. Each is null until a
/// first text is stored, stays the object's, and is valid until its next operation.
class EppLastExchange {
 public:
  /// Why the last operation failed in transport; empty if it didn't.
  const char* getException() const { return exception_ ? exception_->c_str() : nullptr; }

  /// The last message as it was received; empty if none was.
  const char* getMessage() const { return message_ ? message_->c_str() : nullptr; }

  /// These copy. Null empties the text.
  void setException(const char* text) { store(exception_, text); }
  void setMessage(const char* text) { store(message_, text); }

  EppLastExchange(const EppLastExchange&) = delete;
  EppLastExchange& operator=(const EppLastExchange&) = delete;

  /// Empties both texts.
  void clearTexts() {
    setException(nullptr);
    setMessage(nullptr);
  }

 protected:
  EppLastExchange() = default;
  ~EppLastExchange() = default;

 private:
  static void store(std::optional<std::string>& stored, const char* text) {
    if (text || stored) stored = text ? text : "";
  }

  std::optional<std::string> exception_;
  std::optional<std::string> message_;
};

}  // namespace epp

#pragma once

#include <cstdint>

#include "epp/core/EppEntity.hpp"

namespace epp {

/// A URI or redirect of an authority or a service endpoint.
class EppXriURI : public EppEntity {
 public:
  static constexpr std::uint16_t DEFAULT_PRIORITY = 10;

  static constexpr const char* APPEND_LOCAL = "local";
  static constexpr const char* APPEND_AUTHORITY = "authority";
  static constexpr const char* APPEND_PATH = "path";
  static constexpr const char* APPEND_QUERY = "query";
  static constexpr const char* APPEND_QXRI = "qxri";
  static constexpr const char* APPEND_NONE = "none";
  static constexpr const char* DEFAULT_APPEND = APPEND_LOCAL;

  explicit EppXriURI(const DOMString& uri = {}, std::uint16_t priority = DEFAULT_PRIORITY,
                     const DOMString& append = {})
      : uri_(uri), priority_(priority), append_(append) {}

  const DOMString& getUri() const { return uri_; }
  void setUri(const DOMString& uri) { uri_ = uri; }

  std::uint16_t getPriority() const { return priority_; }
  void setPriority(std::uint16_t priority) { priority_ = priority; }

  /// An APPEND_ constant. Unset, it isn't written; the library never fills in DEFAULT_APPEND.
  const DOMString& getAppend() const { return append_; }
  void setAppend(const DOMString& append) { append_ = append; }

  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;
  DOMString toString() const override { return toString("uri"); }
  using EppEntity::toString;

  /// Never null. The caller deletes the result.
  [[nodiscard]] static EppXriURI* fromXML(const DOM_Node& node);

 private:
  DOMString uri_;
  std::uint16_t priority_ = DEFAULT_PRIORITY;
  DOMString append_;
};

}  // namespace epp

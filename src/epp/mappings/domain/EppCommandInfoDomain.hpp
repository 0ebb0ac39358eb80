#pragma once

#include "epp/core/Owned.hpp"
#include "epp/core/command/EppCommandInfo.hpp"
#include "epp/core/object/EppAuthInfo.hpp"

namespace epp {

/// Asks for the data of a domain.
class EppCommandInfoDomain : public EppCommandInfo {
 public:
  static constexpr const char* HOSTS_ALL = "all";
  static constexpr const char* HOSTS_DEL = "del";
  static constexpr const char* HOSTS_SUB = "sub";
  static constexpr const char* HOSTS_NONE = "none";

  explicit EppCommandInfoDomain(const DOMString& name = {}, const DOMString& clTRID = {})
      : EppCommandInfo(clTRID), name_(name) {}

  const DOMString& getName() const { return name_; }
  void setName(const DOMString& name) { name_ = name; }

  /// Lets a client see a domain that it doesn't sponsor.
  const EppAuthInfo* getAuthInfo() const { return authInfo_.get(); }
  EppAuthInfo* getAuthInfo() { return authInfo_.get(); }
  void setAuthInfo(const EppAuthInfo& authInfo) { authInfo_.assign(authInfo); }
  void setAuthInfo(const EppAuthInfo* authInfo) { authInfo_.assign(authInfo); }

  /// Which hosts to list: all (the default), the delegated or the subordinate ones, or none.
  const DOMString& getHosts() const { return hosts_; }
  void setHosts(const DOMString& hosts) { hosts_ = hosts; }

  int getEntityType() const override { return TYPE_EppCommandInfoDomain; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <domain:info>; null without <name> or its text. The caller deletes the result.
  [[nodiscard]] static EppCommandInfoDomain* fromXML(const DOM_Node& node);

 private:
  DOMString name_;
  Owned<EppAuthInfo> authInfo_;
  DOMString hosts_ = HOSTS_ALL;
};

}  // namespace epp

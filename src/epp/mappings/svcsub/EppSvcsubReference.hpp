#pragma once

#include "epp/xml/DOMString.hpp"

namespace epp {

/// How every command but the check names a subscription, its service and the user who is acting.
class EppSvcsubReference {
 public:
  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  const DOMString& getService() const { return service_; }
  void setService(const DOMString& service) { service_ = service; }

  const DOMString& getUserid() const { return userid_; }
  void setUserid(const DOMString& userid) { userid_ = userid; }

 protected:
  explicit EppSvcsubReference(const DOMString& id) : id_(id) {}
  EppSvcsubReference(const EppSvcsubReference&) = default;
  EppSvcsubReference(EppSvcsubReference&&) = default;
  EppSvcsubReference& operator=(const EppSvcsubReference&) = default;
  EppSvcsubReference& operator=(EppSvcsubReference&&) = default;
  ~EppSvcsubReference() = default;

 private:
  DOMString id_;
  DOMString service_;
  DOMString userid_;
};

}  // namespace epp

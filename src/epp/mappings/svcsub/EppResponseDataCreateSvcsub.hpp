#pragma once

#include <ctime>

#include "epp/core/response/EppResponseDataCreate.hpp"

namespace epp {

/// The result of creating a subscription.
class EppResponseDataCreateSvcsub : public EppResponseDataCreate {
 public:
  explicit EppResponseDataCreateSvcsub(const DOMString& id = {}) : id_(id) {}

  const DOMString& getId() const { return id_; }
  void setId(const DOMString& id) { id_ = id; }

  const DOMString& getService() const { return service_; }
  void setService(const DOMString& service) { service_ = service; }

  std::time_t getExDate() const { return exDate_; }
  void setExDate(std::time_t exDate) { exDate_ = exDate; }

  int getEntityType() const override { return TYPE_EppResponseDataCreateSvcsub; }
  DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const override;

  /// Reads <svcsub:creData>; never null. Where the server gave no creation date, the time of
  /// reading takes its place. The caller deletes the result.
  [[nodiscard]] static EppResponseDataCreateSvcsub* fromXML(const DOM_Node& node);

 private:
  DOMString id_;
  DOMString service_;
  std::time_t exDate_ = 0;
};

}  // namespace epp

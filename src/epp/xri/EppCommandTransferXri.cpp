/*
 * Writes and reads what the transfers of authorities and i-names have in common. The period is
 * only written here; readFields leaves it alone.
 */
#include "epp/xri/EppCommandTransferXri.hpp"

#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"

namespace epp {

void EppCommandTransferXri::writeFields(ElementWriter& element, const EppPeriod* period) const {
  if (!targetAuthId_.isNull())
    element.child("target").text("authId", targetAuthId_).entity("authInfo", getTargetAuthInfo());
  element.entity("period", period).text("trToken", trToken_).entity("authInfo", getAuthInfo());
}

void EppCommandTransferXri::readFields(const ElementReader& all, const ElementReader& rest,
                                       const char* prefix) {
  const ElementReader target = rest.within("target", prefix);
  targetAuthId_ = target.text("authId");
  targetAuthInfo_ = target.entity<EppAuthInfo>("authInfo", Pick::LastUsable);
  trToken_ = rest.text("trToken", Pick::LastUsable);
  // Searches `all`, so an authInfo ahead of the identifier counts too, and the first usable one is
  // preferred to later ones.
  setAuthInfo(all.entity<EppAuthInfo>("authInfo", Pick::FirstUsable).get());
}

}  // namespace epp

/*
 * Fills the two authorities and the token of a transfer state from its child elements.
 */
#include "epp/xri/EppResponseDataTransferXri.hpp"

#include "epp/core/detail/ElementReader.hpp"

namespace epp {

void EppResponseDataTransferXri::readFields(const ElementReader& children) {
  source_ = children.text("source");
  target_ = children.text("target");
  trToken_ = children.text("trToken");
}

}  // namespace epp

#pragma once

#include "epp/core/EppEntity.hpp"
#include "epp/core/OwnedList.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/xml/ValueVectorOf.hpp"

namespace epp {

/// Appends to a <command> or <response> one <extension> with all that the entities write, if any.
void writeExtensions(DOM_Document& doc, DOM_Element parent,
                     const ValueVectorOf<EppEntity*>* extensions);

/// Adds the known contents of every <extension> among `children`.
void readExtensions(const ElementReader& children, OwnedList<EppEntity>& extensions);

}  // namespace epp

/*
 * Maps one parameter to an element whose name attribute holds the parameter's name and whose text
 * holds its value, and looks values up by name in a list.
 */
#include "epp/mappings/svcsub/EppSvcsubParam.hpp"

#include "epp/core/EppUtil.hpp"
#include "epp/core/detail/ElementReader.hpp"
#include "epp/core/detail/ElementWriter.hpp"
#include "epp/core/object/detail/ObjectForms.hpp"

namespace epp {

ValueVectorOf<DOMString>* EppSvcsubParam::getParamValue(const ValueVectorOf<EppSvcsubParam>* list,
                                                        const DOMString& name) {
  // Matches on getName and collects getValue, so a name that occurs twice yields two values.
  return valuesWhere(list, &EppSvcsubParam::getName, name, &EppSvcsubParam::getValue).release();
}

DOM_Element EppSvcsubParam::toXML(DOM_Document& doc, const DOMString& tag) const {
  return ElementWriter(doc, tag).attribute("name", name_).content(value_);
}

EppSvcsubParam* EppSvcsubParam::fromXML(const DOM_Node& node) {
  return new EppSvcsubParam(attributeOf(node, "name"), EppUtil::getText(node));
}

}  // namespace epp

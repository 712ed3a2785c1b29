/*
 * Defines the property base's destructor and names value types for messages, with std::string
 * spelled "string" by hand.
 */
#include "game/ui/binding/property.h"

#include "engine/base/value.h"

namespace Zarn {

PropertyBase::~PropertyBase() = default;

std::string property_detail::ValueTypeName(const std::type_info& type) {
    if (type == typeid(std::string))
        return "string";
    return engine::Value::ShortTypeName(type);
}

} // namespace Zarn

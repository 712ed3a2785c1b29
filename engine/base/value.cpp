#include "engine/base/value.h"

#include "engine/base/errors.h"

namespace engine {

double Value::AsDouble() const {
    if (auto* real = std::get_if<double>(&_data))
        return *real;
    return static_cast<double>(AsInt());
}

void Value::ThrowCast(const char* what) const {
    static constexpr const char* kKindNames[] = {"null", "a boolean", "an integer", "a real", "a string", "an object"};
    throw InvalidCastError(std::string("Expected ") + what + ", got " + kKindNames[_data.index()] + ".");
}

} // namespace engine

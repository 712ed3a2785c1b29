/*
 * Passes a value to the engine's JSON writer and returns its text.
 */
#include "game/core/io/another_json_serializer.h"

namespace Zarn {

std::string AnotherJsonSerializer::Write(const engine::Value& value) const {
    return engine::Json::Write(value);
}

} // namespace Zarn

/*
 * Passes text to the engine's JSON parser, which reports failure by an empty result.
 */
#include "game/core/io/another_json_deserializer.h"

namespace Zarn {

std::optional<engine::Value> AnotherJsonDeserializer::Read(std::string_view text) const {
    return engine::Json::TryParse(text);
}

} // namespace Zarn

/*
 * Turns the text of a technology file into dictionaries, natures and numbers for the table
 * loaders. A loader parses the whole text first, then opens its sections by name; text that is
 * absent or a value of the wrong shape throws, with the file or section named.
 */
#include "game/planes/attributes/tech_file_reading.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"

namespace Zarn::TechFileReading {

std::shared_ptr<engine::ValueDict> ParseObject(const std::optional<std::string>& text, const char* fileName) {
    if (!text)
        throw engine::NullReferenceError(std::string(fileName) + " has no text");
    auto members = engine::Json::Parse(*text).AsDict();
    if (!members)
        throw engine::InvalidCastError(std::string(fileName) + " is not an object");
    return members;
}

std::shared_ptr<engine::ValueDict> Section(const engine::ValueDict& parent, std::string_view name) {
    auto section = parent.At(name).AsDict();
    if (!section)
        throw engine::InvalidCastError("'" + std::string(name) + "' is not an object");
    return section;
}

PlaneNature NatureOf(const std::string& key) {
    if (const auto nature = ParsePlaneNature(key))
        return *nature;
    throw engine::ArgumentError("'" + key + "' is no plane nature");
}

// Accepts both 12 and "12": a number converts directly, anything else goes through its text.
std::int32_t IntOf(const engine::Value& value) {
    if (value.IsNumber())
        return value.ToInt32();
    return engine::Value(value.ToString()).ToInt32();
}

float FloatOf(const engine::Value& value) {
    if (value.IsNumber())
        return value.ToSingle();
    return engine::Value(value.ToString()).ToSingle();
}

// Position 3 at level 2 gives "3_2". Lookups compare this text exactly, so the files must write
// their keys without padding.
std::string StepKey(std::int32_t pos, std::int32_t level) {
    return std::to_string(pos) + "_" + std::to_string(level);
}

} // namespace Zarn::TechFileReading

/*
 * Skips a text equal to the last one kept and hands any other to the derived profile's `Load`.
 */
#include "game/data/profiles/json_profile.h"

#include "engine/base/json.h"

namespace Zarn {

void JsonProfile::LoadProfile(const std::optional<std::string>& jsonContent) {
    if (_jsonContent.has_value() && jsonContent.has_value() && *_jsonContent == *jsonContent)
        return;
    _jsonContent = jsonContent;
    // Counted before `Load` runs, so a load that throws counts too, while a skipped repeat does
    // not.
    ++_loadCount;
    Load(jsonContent);
}

void JsonProfile::SetDirty() {
    _jsonContent.reset();
}

engine::Value JsonProfile::ParseOrNone(const std::optional<std::string>& jsonContent) {
    if (!jsonContent.has_value())
        return {};
    return engine::Json::TryParse(*jsonContent).value_or(engine::Value());
}

} // namespace Zarn

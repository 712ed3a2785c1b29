/*
 * Reads the build record from a built-in JSON resource and formats it for the log.
 */
#include "game/data/config/about.h"

#include "engine/assets/resources.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

namespace {

// A missing key or a value that is not a string gives an empty string, so one bad field does not
// lose the record.
std::string Text(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

} // namespace

std::optional<About> About::Load() {
    const auto text = engine::Resources::LoadText(kResourceName);
    // Each step passes emptiness on, so no resource, unparsable text and a root that is not an
    // object all end in the same empty result.
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (!dict)
        return std::nullopt;
    About about;
    about.Builder = Text(*dict, "Builder");
    about.BuildTime = Text(*dict, "BuildTime");
    about.CommitId = Text(*dict, "CommitId");
    about.EngineVersion = Text(*dict, "EngineVersion");
    // Without a numeric "VersionCode" the field stays 0.
    if (const engine::Value* code = dict->Find("VersionCode"); code != nullptr && code->IsNumber())
        about.VersionCode = code->ToInt32();
    return about;
}

std::string About::ToString() const {
    return "Builder:" + Builder + "\nTime:" + BuildTime + "\nEngineVersion:" + EngineVersion +
           "\nVersionCode:" + std::to_string(VersionCode) + "\nCommitId:" + CommitId;
}

} // namespace Zarn

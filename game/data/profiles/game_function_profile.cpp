#include "game/data/profiles/game_function_profile.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

void GameFunctionProfile::LoadProfile(const std::optional<std::string>& jsonContent) {
    const auto parsed = jsonContent ? engine::Json::TryParse(*jsonContent) : std::nullopt;
    const auto object = parsed ? parsed->AsDict() : nullptr;
    if (object == nullptr) {
        SetChannels(std::string());
        return;
    }
    const engine::Value* recommend = object->Find("ZarnGameRecommend");
    if (recommend == nullptr)
        return;
    SetChannels(recommend->Is<std::string>() ? std::optional(recommend->Get<std::string>()) : std::nullopt);
}

void GameFunctionProfile::SetChannels(std::optional<std::string> channels) {
    _hasChannels = true;
    _channelsByServer = std::move(channels);
    // The cross-promotion's table reads these channels from here whenever it is asked, so a
    // table rebuilt later still sees them.
}

} // namespace Zarn

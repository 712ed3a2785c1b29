/*
 * Turns the built-in settings text into static edition values and answers questions about them.
 * The getters pass through EnsureLoaded, which reads the resource at most once; Load parses a text
 * and replaces the four values together, or leaves them as they were. The edition questions use
 * the getters, so they too can trigger that first read.
 */
#include "game/startup/game_config.h"

#include "engine/assets/resources.h"
#include "engine/base/enum_types.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <cctype>
#include <typeindex>

namespace Zarn {

namespace {

// True when the member is absent, which leaves field at the caller's default; false when it is
// present but is not text, or is text that does not parse as E.
template <typename E>
bool ReadMember(const engine::ValueDict& settings, std::string_view name, E& field) {
    const engine::Value* value = settings.Find(name);
    if (value == nullptr || !value->Is<std::string>())
        return value == nullptr;
    const auto parsed = engine::EnumTypes::Parse(typeid(E), value->Get<std::string>(), false);
    if (!parsed)
        return false;
    field = static_cast<E>(*parsed);
    return true;
}

} // namespace

void GameConfig::EnsureLoaded() {
    if (_loaded)
        return;
    // Set before the read, so a missing or malformed resource is not tried again on later calls.
    _loaded = true;
    if (const auto text = engine::Resources::LoadText(kResourceName))
        Load(*text);
}

bool GameConfig::Load(std::string_view json) {
    // A call before first use keeps the resource from being read, even when this text is refused.
    _loaded = true;
    const auto parsed = engine::Json::TryParse(json);
    const auto settings = parsed ? parsed->AsDict() : nullptr;
    if (!settings)
        return false;
    // Both enums go into locals first, so a valid Platform beside a bad Region changes neither
    // field.
    Platform platform = Platform::Overseas;
    ServerRegion region = ServerRegion::Global;
    if (!ReadMember(*settings, "Platform", platform) || !ReadMember(*settings, "Region", region))
        return false;
    _platform = platform;
    _region = region;
    const engine::Value* channel = settings->Find("Channel");
    _channel = channel != nullptr && channel->Is<std::string>() ? channel->Get<std::string>() : "desktop";
    const engine::Value* version = settings->Find("Version");
    _version = version != nullptr && version->Is<std::string>() ? version->Get<std::string>() : CW_GAME_VERSION;
    return true;
}

Platform GameConfig::GetPlatform() {
    EnsureLoaded();
    return _platform;
}

const std::string& GameConfig::Channel() {
    EnsureLoaded();
    return _channel;
}

const std::string& GameConfig::Version() {
    EnsureLoaded();
    // Still empty when no load succeeded, or when the settings gave an empty text.
    if (_version.empty())
        _version = CW_GAME_VERSION;
    return _version;
}

ServerRegion GameConfig::Region() {
    EnsureLoaded();
    return _region;
}

std::string GameConfig::PlatformName() {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(Platform), static_cast<int>(GetPlatform())));
}

bool GameConfigExtensions::IsChinaVersion() {
    switch (GameConfig::GetPlatform()) {
    case Platform::Official:
    case Platform::China:
        return true;
    case Platform::AppStore:
        return GameConfig::Region() == ServerRegion::China;
    default:
        return false;
    }
}

bool GameConfigExtensions::IsOppoChannel() {
    std::string channel = GameConfig::Channel();
    for (char& c : channel)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return channel == "oppo";
}

} // namespace Zarn
